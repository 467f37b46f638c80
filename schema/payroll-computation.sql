-- The working payroll: one month at a time. unit is a department name.
create table vupayroll (
    yearmon text, unit text, num text, name text, yespay double, nopay double, delay double, decs double,
    seaple double, sea2 double, semanag double, sehou double, seoth double,
    chapp double, chtc double, chtd double, chte double, chadd double,
    subple double, sub2 double, submanag double, subhou double, bh1 double, bhtot double,
    bh2 double, bhsu double, bh3 double, bhsb double, bh4 double, bhst double, bhhot double, bhoth double,
    bhsutot double, bhtt double, total double
);

-- The archive: each employee's rows of a pay month as they were last printed.
create table vupayrollto (
    yearmon text, unit text, num text, name text, yespay double, nopay double, delay double, decs double,
    seaple double, sea2 double, semanag double, sehou double, seoth double,
    chapp double, chtc double, chtd double, chte double, chadd double,
    subple double, sub2 double, submanag double, subhou double, bh1 double, bhtot double,
    bh2 double, bhsu double, bh3 double, bhsb double, bh4 double, bhst double, bhhot double, bhoth double,
    bhsutot double, bhtt double, total double
);
create index vupayrollto_month on vupayrollto (yearmon, num);
