-- The night saved the house with the rug last, at its cell and turn, the money and the goal.
SELECT key, value FROM prefs WHERE key IN ('PlayerHouse', 'Money', 'GameObjectivesAttained') ORDER BY key;
