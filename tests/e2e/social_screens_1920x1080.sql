-- A saved day at home: Lucas (7) is the player's partner, Henry (8) wants to be on three
-- conditions, one of which is not met.
.read fixtures/saved_game_at_home.sql
UPDATE prefs SET value = '7_3!60_together!70!2:14:30;8_2!0_proposition!0&1!2&no params!4&3'
    WHERE key = 'Relations';
