-- Nine friends obtained so far (townspeople 0 to 6, 8 and 9), none of them Luna; $50.
.read fixtures/goal_day.sql
UPDATE prefs SET value = 50 WHERE key = 'Money';
UPDATE prefs SET value = 'empty;empty;0;0;0_1_2_3_4_5_6_8_9' WHERE key = 'Statistics';
