-- The saved game at home, with a computer desk in the living room (the starting house has none).
.read fixtures/saved_game_at_home.sql
UPDATE prefs SET value = value || ';60_-8,2_0_no details' WHERE key = 'PlayerHouse';
