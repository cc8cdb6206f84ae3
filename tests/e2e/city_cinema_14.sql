-- A saved game at home with $14.
.read fixtures/saved_game_at_home.sql
UPDATE prefs SET value = 14 WHERE key = 'Money';
