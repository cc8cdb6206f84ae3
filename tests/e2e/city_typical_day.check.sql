-- After the night: the meal in the inventory, $24 less, the trip's minutes and the night's 480.
SELECT key, kind, value FROM prefs WHERE key NOT IN ('NPCsHouses', 'PrivacyAccepted') ORDER BY key;
