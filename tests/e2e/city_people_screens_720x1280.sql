-- A saved game at home on day 2 at 14:30; Mateo (14) is an acquaintance.
.read fixtures/saved_game_at_home.sql
UPDATE prefs SET value = '14_0!10_not together!0' WHERE key = 'Relations';
