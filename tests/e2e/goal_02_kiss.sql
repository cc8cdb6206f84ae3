-- Henry (townsperson 8) is the player's partner, his romance bar at 50.
.read fixtures/goal_day.sql
UPDATE prefs SET value = 'empty;8;0;0;8' WHERE key = 'Statistics';
UPDATE prefs SET value = '8_2!0_together!50!2:14:00' WHERE key = 'Relations';
