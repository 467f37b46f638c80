-- The monthly attendance summary, which payroll reads.

create table kqcount (
    zgid text, zgname text, bmid text, pkq integer, pjb double, xjb double, jjb double, realkq double,
    klast integer, kfast integer, lastkq double, txiu double, gonsan double, binja double, sija double,
    hunja double, sanja double, canja double, kuag double, kqmonth text, gonti double
);
create index kqcount_month on kqcount (kqmonth, zgid);

-- Feeds the monthly attendance report.
create table kqcountrp (
    zgid text, zgname text, bmname text, pkq integer, pjb double, xjb double, jjb double, realkq double,
    klast integer, kfast integer, lastkq double, txiu double, gonsan double, binja double, sija double,
    hunja double, sanja double, canja double, kuag double, kqmonth text
);
