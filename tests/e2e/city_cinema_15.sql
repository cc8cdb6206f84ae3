-- A saved game at home with $15.
.read fixtures/saved_game_at_home.sql
UPDATE prefs SET value = 15 WHERE key = 'Money';
