-- The saved game at home ($420) with the sleep bar at 40.
.read fixtures/saved_game_at_home.sql
UPDATE prefs SET value = '80;75;90;70;40;60' WHERE key = 'FundamentalLevels';
