-- Configuration 2: the five recorded materials, then four new pieces at material 0; the money
-- after the price and both rewards.
SELECT key, value FROM prefs WHERE key IN ('Money', 'GameObjectivesAttained') ORDER BY key;
SELECT substr(value, 1, 21) FROM prefs WHERE key = 'PlayerHouse';
