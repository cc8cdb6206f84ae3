-- The second floor piece's material is 5; $50 was paid.
SELECT key, value FROM prefs WHERE key = 'Money';
SELECT substr(value, 1, 13) FROM prefs WHERE key = 'PlayerHouse';
