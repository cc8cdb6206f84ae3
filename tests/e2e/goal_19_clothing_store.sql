.read fixtures/goal_day.sql
