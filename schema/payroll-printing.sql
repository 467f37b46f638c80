-- The staging tables of the payroll prints. Amounts are held as the texts that go on paper.

-- Feeds vu.rpt and vuse.rpt.
create table vupayrollprn (
    id integer, yearmon text, unit text, num text, name text,
    yespay text, nopay text, delay text, decs text,
    seaple text, sea2 text, semanag text, sehou text, seoth text,
    chapp text, chtc text, chtd text, chte text, chadd text,
    subple text, sub2 text, submanag text, subhou text, bh1 text, bhtot text,
    bh2 text, bhsu text, bh3 text, bhsb text, bh4 text, bhst text, bhhot text, bhoth text, bhsutot text,
    bhtt text, total text
);

-- Every transfer of the last bank list, with its payment category.
create table vubankprn1 (yearmon text, regi text, num text, name text, bankseu text, bankacc text, mon text);

-- Feeds bank.rpt: the transfers of one category and their total.
create table vubankprn (yearmon text, num text, name text, bankseu text, bankacc text, mon text);
