-- Henry (townsperson 8) asks for a house of 5 pieces, someone kissed and one event organised:
-- the player has all three.
.read fixtures/goal_day.sql
UPDATE prefs SET value = 100 WHERE key = 'Money';
UPDATE prefs SET value = '3;empty;1;0;empty' WHERE key = 'Statistics';
UPDATE prefs SET value = '8_2!0_proposition!0&1!2&no params!4&1' WHERE key = 'Relations';
