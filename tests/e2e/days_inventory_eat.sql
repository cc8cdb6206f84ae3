-- A saved game at home with a hamburger (30 food points) and an onion (not to be eaten), food at 80.
.read fixtures/saved_game_at_home.sql
UPDATE prefs SET value = '24;0' WHERE key = 'Inventory';
