-- The car shop's compact car costs $1200.
.read fixtures/goal_day.sql
UPDATE prefs SET value = 1300 WHERE key = 'Money';
