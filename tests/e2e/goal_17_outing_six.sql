-- Six friends of one star (townspeople 0 to 5) and the outing with all six at 14:31; $50.
.read fixtures/goal_day.sql
UPDATE prefs SET value = 50 WHERE key = 'Money';
UPDATE prefs SET value = '0_1!50_not together!0;1_1!50_not together!0;2_1!50_not together!0;3_1!50_not together!0;4_1!50_not together!0;5_1!50_not together!0'
    WHERE key = 'Relations';
UPDATE prefs SET value = 'empty;empty;1;0;0_1_2_3_4_5' WHERE key = 'Statistics';
UPDATE prefs SET value = 'restaurant_0!1!2!3!4!5_2:14:31' WHERE key = 'Events';
