-- After the night, key by key: the burger bought and eaten, the acquaintance begun in the street,
-- the trip's and the night's minutes.
SELECT key, kind, value FROM prefs WHERE key NOT IN ('NPCsHouses', 'PrivacyAccepted') ORDER BY key;
