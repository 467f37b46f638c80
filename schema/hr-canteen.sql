-- Canteen punches, their monthly summary and the staging tables of the three meal reports.

create table ftkq (
    zgid text, timeh integer, timem integer, week integer, arrid integer, kqdate date, kqtime integer, rq text,
    donedate date, cbid text, gf integer, zf integer
);
create unique index ftkq_punch on ftkq (kqdate, zgid, kqtime);

create table fttime (
    fttid text, fttname text, stimeh double, stimem double, etimeh double, etimem double, settime double
);

create table ftset (ftname text, arrid text);

-- The eight figures are amounts, not numbers of meals.
create table ftcount (
    zgid text, zgname text, bmid text, xgf double, xzf double, zgf double, zzf double, wgf double, wzf double,
    ygf double, yzf double, kmonth text, arrid text
);
create index ftcount_kmonth on ftcount (kmonth);

create table ftcrp (
    zgid text, zgname text, bmname text, xgf double, xzf double, zgf double, zzf double, wgf double, wzf double,
    ygf double, yzf double, kqmonth text
);

create table bmftc (
    xc double, xcm double, zc double, zcm double, yc double, ycm double, wc double, wcm double, cm double,
    cmonth integer, bmid text, bmname text, ftname text
);

create table bmftk (bmid text, bmname text, cxm double, czm double, cwm double, cym double, cmonth integer);
