-- After the night: the friendships 40 higher, the outing gone, $60 less.
SELECT key, value FROM prefs WHERE key IN ('Events', 'Money', 'Relations') ORDER BY key;
