-- A saved game at home, tired enough to sleep, with an egg, the cheese and a hamburger's
-- ingredients in the inventory.
.read fixtures/saved_game_at_home.sql
UPDATE prefs SET value = '100;100;100;100;30;100' WHERE key = 'FundamentalLevels';
UPDATE prefs SET value = '3;6;0;1;1;2' WHERE key = 'Inventory';
