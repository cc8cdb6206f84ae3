SELECT key, value FROM prefs WHERE key IN ('Date', 'FundamentalLevels', 'Money') ORDER BY key;
