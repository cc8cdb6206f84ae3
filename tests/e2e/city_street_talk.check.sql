-- After the night: Luna is an acquaintance.
SELECT key, value FROM prefs WHERE key IN ('Relations', 'Statistics') ORDER BY key;
