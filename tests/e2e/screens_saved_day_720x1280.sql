-- The shared saved game; the toilet bar empties a few seconds in, while the television is on.
.read fixtures/saved_game_at_home.sql
UPDATE prefs SET value = '80;75;90;0.45;65;20' WHERE key = 'FundamentalLevels';
