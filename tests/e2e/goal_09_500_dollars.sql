-- Tuesday 07:58 with $420: the cashier's job at Burger Empire is the player's.
.read fixtures/goal_day.sql
UPDATE prefs SET value = 420 WHERE key = 'Money';
UPDATE prefs SET value = '2:7:58' WHERE key = 'Date';
UPDATE prefs SET value = 0 WHERE key = 'CurrentJob';
