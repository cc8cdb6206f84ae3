.read fixtures/goal_saved.sql
