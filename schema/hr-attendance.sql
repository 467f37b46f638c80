-- Clock cards, punches, daily rows and manual entries. Times of day are minutes of the day.
-- The indexes start with the date, so a month costs the same however much history lies before it.

create table kh (zgid text, zgname text, lskh text, banid text);
create index kh_zgid on kh (zgid);

create table kqrecord (
    zgid text, timeh integer, timem integer, week integer, arrid integer, kqdate date, kqtime integer, rq text,
    donedate date
);
create unique index kqrecord_punch on kqrecord (kqdate, zgid, kqtime);

create table worktime (
    zgid text, zgname text, bmid text, starttime integer, endtime integer, bid text, losskqid integer,
    workdate date, bstime integer, bendtime integer, klast integer, kfast integer, kweek integer, atime double,
    kqlid text
);
create unique index worktime_day on worktime (workdate, zgid);

create table kqwrite (
    zgid text, zgname text, bmid text, wdate date, stimeh integer, stimem integer, stime integer, etimeh integer,
    etimem integer, etime integer, ctime double, kqlid text, kqbeizu text, wweek integer
);
create index kqwrite_wdate on kqwrite (wdate);

-- Feeds the missed-punch report. Here bmid holds the department's name.
create table losskq (zgid text, zgname text, bmid text, banlid text, kqdate date);
