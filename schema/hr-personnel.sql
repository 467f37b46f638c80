-- Resignations, assessments, rewards and penalties, dormitory stays, salary changes and the two printed lists.
-- The records are listed by their indexes' order, a page at a time, however many years they hold.

create table tzglz (
    zgid text, zgname text, sex text, workdate date, bmid text, lzd date, writedate date, jobid text, jobcid text,
    jobj text, borth date, jaddress text, marry text, lxname text, lxtel text, sfid text, studyid text,
    banlid text, xzl text
);

create table zgrep (
    zgid text, zgname text, bmname text, jobname text, sexname text, workdate date, writedate date, borth date,
    sfid text, address text, studyname text, repdate date
);

create table khrecord (
    zgid text, zgname text, bmid text, jobid text, maker double, addm double, mcount double, djname text,
    jdname text, sdate date
);
create index khrecord_zgid on khrecord (zgid, jdname);

-- Added marks can lift a total above 100.
create table djset (startm double, endm double, djname text);
insert into djset (startm, endm, djname) values
    (90, 150, '优'), (80, 89, '甲'), (70, 79, '乙'), (60, 69, '丙'), (0, 59, '丁');

-- The assessment list knows the quarters by these names.
create table jd (jdid text, jdname text);
insert into jd (jdid, jdname) values ('1', '第一季度'), ('2', '第二季度'), ('3', '第三季度'), ('4', '第四季度');

create table khcrp (
    zgid text, zgname text, bmname text, jobname text, workdate date, writedate date,
    f1 double, d1 text, f2 double, d2 text, f3 double, d3 text, f4 double, d4 text, fc double, dc text
);

create table jc (zgid text, zgname text, bmid text, jobid text, su text, jcid text, sdate date);
create index jc_sdate on jc (sdate, zgid);

create table zsred (zgid text, zgname text, bmid text, jobid text, sdate date, edate date);
create index zsred_zgid on zsred (zgid);

create table xzhd (
    zgid text, zgname text, bmid text, jobid text, sxdate date, studyid text, workdate date, writedate date,
    jobc text, jobj text, xzid text, beizu text,
    xben double, xjob double, xhouse double, xmange double, xfull double, xother double, xcount double, xzl text
);
create index xzhd_zgid on xzhd (zgid);

create table xzl (xzlid text, xzlname text);
insert into xzl (xzlid, xzlname) values ('1', '月薪'), ('2', '日薪'), ('3', '计件');

create table xzset (xzsetname text);
insert into xzset (xzsetname) values ('新进'), ('转正'), ('晋升'), ('调职'), ('年度调薪'), ('降级');
