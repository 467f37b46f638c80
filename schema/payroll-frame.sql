-- The wage inputs. yearmon is a pay month such as 2003/05; num is an employee number. The index of month and
-- number also finds one employee's rows, a month at a time.

-- Deductions of one month. unit is a department code.
create table vu5 (
    yearmon text, unit text, num text, name text,
    bn double, prem double, subv double, kop double, hotel double, other double, kre double, mrple double
);
create index vu5_month on vu5 (yearmon, num);

-- Variable pay of one month. unit is a department code.
create table vu6 (
    yearmon text, unit text, num text, name text, mkr1 double, mkr2 double, mkr3 double, mkr4 double
);
create index vu6_month on vu6 (yearmon, num);

-- Standing pay of the fixed-pay staff. unit is a department name.
create table vufast (
    unit text, num text, name text, cour double, post double, manag double, house double, other double
);

-- Post pay per day, for those who do not get their grade's.
create table vupost (num text, name text, post double);
