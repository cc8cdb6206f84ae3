-- William (townsperson 5, template 3) is a friend of four stars at level 100.
.read fixtures/goal_day.sql
UPDATE prefs SET value = '5_4!100_not together!0' WHERE key = 'Relations';
