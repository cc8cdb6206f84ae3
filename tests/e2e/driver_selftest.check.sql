-- The privacy acceptance: its three keys, and a house plan of 50 entries, each 1, 2 or 3.
SELECT key, kind, value FROM prefs WHERE key IN ('PrivacyAccepted', 'PlayingSession') ORDER BY key;
SELECT kind, length(value), value NOT GLOB '*[^123;]*', value GLOB '[123];*[123]',
       length(replace(value, ';', '')) FROM prefs WHERE key = 'NPCsHouses';
SELECT count(*) FROM prefs;
