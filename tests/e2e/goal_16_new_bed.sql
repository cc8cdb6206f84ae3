-- $400 for a bed of $280.
.read fixtures/goal_day.sql
UPDATE prefs SET value = 400 WHERE key = 'Money';
