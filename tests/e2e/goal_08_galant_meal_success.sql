-- Henry (townsperson 8) is a friend of one star; a galant meal with him is planned for 14:31.
.read fixtures/goal_day.sql
UPDATE prefs SET value = '8_1!50_not together!0' WHERE key = 'Relations';
UPDATE prefs SET value = 'galantMeal_8_2:14:31' WHERE key = 'Events';
