-- A saved game at home; William (townsperson 5) is a friend of one star. The plan of houses
-- gives him template 3.
.read fixtures/saved_game_at_home.sql
UPDATE prefs SET value = '5_1!10_not together!0' WHERE key = 'Relations';
