-- After the night: 480 minutes later, sleep full, the layout and every other key saved.
SELECT key, kind, value FROM prefs WHERE key NOT IN ('NPCsHouses', 'PrivacyAccepted') ORDER BY key;
