-- $10650: the improvement's price and its goal's reward leave $10000.
.read fixtures/goal_day.sql
UPDATE prefs SET value = 10650 WHERE key = 'Money';
