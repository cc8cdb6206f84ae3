-- Every new-game value, with the kind each is stored as.
SELECT key, kind, value FROM prefs WHERE key NOT IN ('NPCsHouses', 'PrivacyAccepted') ORDER BY key;
