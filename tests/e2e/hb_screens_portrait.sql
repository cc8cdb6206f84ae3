-- The saved game at home ($420).
.read fixtures/saved_game_at_home.sql
