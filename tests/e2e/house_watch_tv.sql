-- A saved game at home on day 2 at 14:30, with entertainment low.
.read fixtures/saved_game_at_home.sql
