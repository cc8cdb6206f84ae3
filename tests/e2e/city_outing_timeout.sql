-- A saved game at home on a Tuesday at 16:58, a restaurant outing with Elijah (3) and Oliver (2)
-- planned for 17:00.
.read fixtures/saved_game_at_home.sql
UPDATE prefs SET value = '2:16:58' WHERE key = 'Date';
UPDATE prefs SET value = '3_1!50_not together!0;2_1!50_not together!0' WHERE key = 'Relations';
UPDATE prefs SET value = 'restaurant_3!2_2:17:0' WHERE key = 'Events';
