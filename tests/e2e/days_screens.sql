-- A Tuesday at 08:00 with a cashier's job, nine friends and a restaurant outing that starts now:
-- the day's screens with something in them.
.read fixtures/saved_game_at_home.sql
UPDATE prefs SET value = '2:8:0' WHERE key = 'Date';
UPDATE prefs SET value = 0 WHERE key = 'CurrentJob';
UPDATE prefs SET value = '3_2!10_not together!0;17_1!50_not together!5;22_0!0_not together!0;5_1!0_not together!0;6_3!0_not together!0;7_1!0_not together!0;8_1!0_not together!0;9_1!0_not together!0;10_1!0_not together!0' WHERE key = 'Relations';
UPDATE prefs SET value = 'restaurant_3!17_2:8:0;inviteAtHome_22_3:19:0' WHERE key = 'Events';
