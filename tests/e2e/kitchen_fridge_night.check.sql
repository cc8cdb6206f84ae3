SELECT value FROM prefs WHERE key = 'PlayerHouse';
SELECT value FROM prefs WHERE key = 'Inventory';
