-- Elijah (townsperson 3) is a friend of one star, to be invited.
.read fixtures/goal_day.sql
UPDATE prefs SET value = '3_1!50_not together!0' WHERE key = 'Relations';
