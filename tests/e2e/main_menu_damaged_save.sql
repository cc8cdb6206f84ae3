-- A store whose saved game cannot be read: accepted, a game marked as existing, needs garbled.
INSERT INTO prefs(key, kind, value) VALUES
    ('PrivacyAccepted', 'text', 'true'),
    ('PlayingSession', 'text', 'true'),
    ('NPCsHouses', 'text', '1;2;3;1;2;3;1;2;3;1;2;3;1;2;3;1;2;3;1;2;3;1;2;3;1;2;3;1;2;3;1;2;3;1;2;3;1;2;3;1;2;3;1;2;3;1;2;3;1;2'),
    ('Money', 'int', 350),
    ('FundamentalLevels', 'text', 'garbled');
