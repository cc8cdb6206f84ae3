-- A saved game whose file has its header and schema intact but a damaged table page: the table
-- is pointed at the page of its key index, so every read of the table meets a malformed page.
.read fixtures/saved_game_at_home.sql
.dbconfig defensive off
PRAGMA writable_schema = ON;
UPDATE sqlite_master
   SET rootpage = (SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_prefs_1')
 WHERE name = 'prefs';
