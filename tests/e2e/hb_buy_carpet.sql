-- The saved game at home ($420, Tuesday 14:30) with the sleep bar at 40, so that the night can
-- be slept once the carpet is down.
.read fixtures/saved_game_at_home.sql
UPDATE prefs SET value = '80;75;90;70;40;60' WHERE key = 'FundamentalLevels';
