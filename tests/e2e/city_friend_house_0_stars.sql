-- A saved game at home; William (townsperson 5) is an acquaintance of no star.
.read fixtures/saved_game_at_home.sql
UPDATE prefs SET value = '5_0!10_not together!0' WHERE key = 'Relations';
