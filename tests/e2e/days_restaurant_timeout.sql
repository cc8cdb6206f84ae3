-- A saved game at home on a Tuesday at 14:30 with one friend to take out.
.read fixtures/saved_game_at_home.sql
UPDATE prefs SET value = '100;100;100;100;100;100' WHERE key = 'FundamentalLevels';
UPDATE prefs SET value = '3_1!50_not together!0' WHERE key = 'Relations';
