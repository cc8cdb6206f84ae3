-- A saved game at home with a one-star friend, townsperson 5, whose house the plan of the
-- townspeople's houses no longer holds.
.read fixtures/saved_game_at_home.sql
UPDATE prefs SET value = '1;2;3' WHERE key = 'NPCsHouses';
UPDATE prefs SET value = '5_1!10_not together!0' WHERE key = 'Relations';
