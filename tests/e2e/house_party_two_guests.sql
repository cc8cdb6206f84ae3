-- A saved game at home on a Tuesday at 14:30, rested enough to sleep after the party, with two
-- friends (Elijah, William) invited to a home party at 14:31.
.read fixtures/saved_game_at_home.sql
UPDATE prefs SET value = '100;100;100;100;40;100' WHERE key = 'FundamentalLevels';
UPDATE prefs SET value = '3_1!50_not together!0;5_1!50_not together!0' WHERE key = 'Relations';
UPDATE prefs SET value = 'inviteAtHome_3!5_2:14:31' WHERE key = 'Events';
