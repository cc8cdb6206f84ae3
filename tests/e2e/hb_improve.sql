-- The saved game at home with $1500 and the sleep bar at 40.
.read fixtures/saved_game_at_home.sql
UPDATE prefs SET value = '80;75;90;70;40;60' WHERE key = 'FundamentalLevels';
UPDATE prefs SET value = 1500 WHERE key = 'Money';
