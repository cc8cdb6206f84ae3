-- A saved game at home on a Tuesday at 07:58 with $420 and two friends of one star or more,
-- enough to be a cashier at Burger Empire (09:00 to 17:00, $90).
.read fixtures/saved_game_at_home.sql
UPDATE prefs SET value = '2:7:58' WHERE key = 'Date';
UPDATE prefs SET value = '3_1!50_not together!0;17_2!10_not together!0' WHERE key = 'Relations';
