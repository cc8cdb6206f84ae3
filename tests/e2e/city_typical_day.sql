-- A saved game at home on day 3 (a Wednesday) at 22:15, with the sleep bar at 40.
.read fixtures/saved_game_at_home.sql
UPDATE prefs SET value = '80;75;90;70;40;60' WHERE key = 'FundamentalLevels';
UPDATE prefs SET value = '3:22:15' WHERE key = 'Date';
