-- A saved game at home with $100 and the toilet bar about to empty.
INSERT INTO prefs(key, kind, value) VALUES
    ('PrivacyAccepted', 'text', 'true'),
    ('PlayingSession', 'text', 'true'),
    ('NPCsHouses', 'text', '1;2;3;1;2;3;1;2;3;1;2;3;1;2;3;1;2;3;1;2;3;1;2;3;1;2;3;1;2;3;1;2;3;1;2;3;1;2;3;1;2;3;1;2;3;1;2;3;1;2'),
    ('PlayerHouse', 'text', '1;13;0;0;1;0;80_-13,-8_270_no details;11_9,7_90_no details;8_12,5_0_no details;91_-18,-9_90_no details;89_3,0_0_no details;4_0,0_90_no details;77_3,4_180_no details;62_0,-9_90_empty;58_12,-9_0_empty;41_0,-12_90_no details;42_0,-6_90_no details;16_-12,12_90_no details;61_-18,0_0_no details;27_-17,2_180_no details'),
    ('Money', 'int', 100),
    ('FundamentalLevels', 'text', '80;75;90;0.1;65;60'),
    ('Inventory', 'text', 'empty'),
    ('PlayerCharacter', 'text', 'male;0;1_1_1_1_1_1_1_1_2'),
    ('Relations', 'text', 'empty'),
    ('Statistics', 'text', 'empty;empty;0;0;empty'),
    ('Date', 'text', '2:14:30'),
    ('Events', 'text', 'empty'),
    ('CurrentJob', 'int', -1),
    ('GameObjectivesAttained', 'text', 'empty'),
    ('CurrentCar', 'int', 1);
