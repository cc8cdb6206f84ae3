-- A saved game at home with $100 and the toilet bar about to empty.
.read fixtures/saved_game_at_home.sql
UPDATE prefs SET value = 100 WHERE key = 'Money';
UPDATE prefs SET value = '80;75;90;0.1;65;60' WHERE key = 'FundamentalLevels';
