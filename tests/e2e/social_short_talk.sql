-- A saved game at home on day 2 at 14:30 with the social need at 50; Lucas (townsperson 7) is
-- a stranger, whose house is template 2.
.read fixtures/saved_game_at_home.sql
UPDATE prefs SET value = '80;75;50;70;65;20' WHERE key = 'FundamentalLevels';
