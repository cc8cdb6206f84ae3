-- William (townsperson 5, template 3) is a friend of one star.
.read fixtures/goal_day.sql
UPDATE prefs SET value = '5_1!10_not together!0' WHERE key = 'Relations';
