-- A saved game at home with $1300.
.read fixtures/saved_game_at_home.sql
UPDATE prefs SET value = 1300 WHERE key = 'Money';
