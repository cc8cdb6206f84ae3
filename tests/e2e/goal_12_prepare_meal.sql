-- The hamburger's ingredients in the inventory: an onion, two burger buns, the burger meat.
.read fixtures/goal_day.sql
UPDATE prefs SET value = '0;1;1;2' WHERE key = 'Inventory';
