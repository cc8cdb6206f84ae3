-- $2000: the car's price and its goal's reward leave $1000.
.read fixtures/goal_day.sql
UPDATE prefs SET value = 2000 WHERE key = 'Money';
