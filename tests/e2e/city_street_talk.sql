-- A saved game at home on day 2 at 14:30, sleepy enough for a night, the social need at 50.
.read fixtures/saved_game_at_home.sql
UPDATE prefs SET value = '80;75;50;70;40;60' WHERE key = 'FundamentalLevels';
