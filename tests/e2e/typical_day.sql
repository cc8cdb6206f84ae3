-- A saved game at home on day 3 (a Wednesday) at 20:00: $420, hungry (food 50), bored
-- (entertainment 20) and tired (sleep 40), an empty inventory.
.read fixtures/saved_game_at_home.sql
UPDATE prefs SET value = '50;75;90;70;40;20' WHERE key = 'FundamentalLevels';
UPDATE prefs SET value = '3:20:0' WHERE key = 'Date';
