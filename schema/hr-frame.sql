-- Users, the employee file and its code tables.

create table tus (usid text, uspwd text);

create table tzg (
    zgid text, zgname text, sex text, workdate date, bmid text, writedate date, jobid text, jobcid double,
    jobj text, borth date, jaddress text, marry text, lxname text, lxtel text, sfid text, studyid text,
    banlid text, xzl text, htdate text
);
create index tzg_zgid on tzg (zgid);

create table tbm (bmid text, bmname text, bmmc_e text);

create table tjob (jobid text, jobname text);

create table tstudy (studyid text, studyname text);

create table tsex (sexid text, sexname text);
insert into tsex (sexid, sexname) values ('1', '男'), ('2', '女');

create table marry (marryid text, marryname text);
insert into marry (marryid, marryname) values ('1', '未婚'), ('2', '已婚'), ('3', '离异'), ('4', '丧偶');

-- The daily processing has a rule for each of these four classes.
create table tbanl (banlid text, banlname text, beizu text);
insert into tbanl (banlid, banlname, beizu) values
    ('01', '常日班', 'A01'), ('02', '两班制', 'B01 B02'), ('03', '三班制', 'C01 C02 C03'), ('04', '长两班', 'D01 D02');

-- The overtime check and the monthly summary know these categories by their codes.
create table kbset (kqlid text, kqlname text, dj text);
insert into kbset (kqlid, kqlname) values
    ('A1', '平时加班'), ('A2', '休日加班'), ('A3', '节日加班'),
    ('B1', '事假'), ('B2', '病假'), ('B3', '调休'), ('B4', '工伤'), ('B5', '工停'),
    ('C1', '婚假'), ('C2', '丧假'), ('C3', '产假'),
    ('E1', '出勤补记一'), ('E2', '出勤补记二');

create table jcset (jcid text, jcname text);

create table banstype (
    bid text, bname text, bstarth double, bstartm double, bstime double, bendh double, bendm double,
    bendtime double, banlid text
);
