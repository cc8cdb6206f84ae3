SELECT value FROM prefs WHERE key = 'Relations';
