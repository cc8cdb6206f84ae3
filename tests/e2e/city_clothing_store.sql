-- A saved game at home.
.read fixtures/saved_game_at_home.sql
