-- The payroll settings.

-- One row per grade: probation pay, the pay of fifteen steps, allowances and overtime rates.
create table vu2 (
    na1 double, nua double, dunit text,
    t1 double, t2 double, t3 double, t4 double, t5 double, t6 double, t7 double, t8 double,
    t9 double, t10 double, t11 double, t12 double, t13 double, t14 double, t15 double,
    mey double, house double, mag double, addda double, addta double, addhr double, addon double
);

-- Each employee's grade and step.
create table vu3 (num text, name text, g double, r double, manager text, other double);

-- The tax thresholds of expatriate and of domestic staff. Only the first row counts.
create table vu4 (twse double, cnse double);
insert into vu4 (twse, cnse) values (4000, 1000);

-- The tax brackets of expatriate and of domestic staff.
create table vutw (moneystr double, moneyend double, men double, tea double);

create table vucn (moneystr double, moneyend double, men double, tea double);

-- The departments that are paid from variable pay. Here num is a department code.
create table vu7 (num text, name text);

create table vubank (num text, name text, dept text, brankseu text, brankacc text, regi text);

-- Standing pay of the expatriate staff. unit is a department name.
create table vutaiwan (
    unit text, num text, name text, cour double, post double, manag double, house double, other double
);
