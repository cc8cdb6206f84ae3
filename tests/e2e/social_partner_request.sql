-- A saved game at home on day 2 at 14:30, $100, one event organised, townsperson 3 kissed.
-- Lucas (7) and Henry (8) both want to be the player's partners on three conditions: a house of
-- at least 5 pieces and someone kissed (both met), and 3 events organised for Lucas (not met),
-- 1 for Henry (met).
.read fixtures/saved_game_at_home.sql
UPDATE prefs SET value = 100 WHERE key = 'Money';
UPDATE prefs SET value = '3;empty;1;0;empty' WHERE key = 'Statistics';
UPDATE prefs SET value = '7_2!0_proposition!0&1!2&no params!4&3;8_2!0_proposition!0&1!2&no params!4&1'
    WHERE key = 'Relations';
