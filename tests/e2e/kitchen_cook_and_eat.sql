-- A saved game at home on a Tuesday at 14:30 with $420 and an empty inventory; food at 40.
.read fixtures/saved_game_at_home.sql
UPDATE prefs SET value = '40;75;90;70;65;60' WHERE key = 'FundamentalLevels';
