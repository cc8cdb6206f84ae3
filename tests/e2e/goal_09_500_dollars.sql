-- $480: the cinema's ticket and its goal's reward make $500.
.read fixtures/goal_day.sql
UPDATE prefs SET value = 480 WHERE key = 'Money';
