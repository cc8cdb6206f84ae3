-- A saved game at home whose toilet bar is about to empty.
.read fixtures/saved_game_at_home.sql
UPDATE prefs SET value = '80;75;90;0.1;65;20' WHERE key = 'FundamentalLevels';
