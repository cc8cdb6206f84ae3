-- A saved game at home carrying 29 burger buns.
.read fixtures/saved_game_at_home.sql
UPDATE prefs SET value = '1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1' WHERE key = 'Inventory';
