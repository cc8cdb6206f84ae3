-- A saved game at home with $30.
.read fixtures/saved_game_at_home.sql
UPDATE prefs SET value = 30 WHERE key = 'Money';
