-- A saved game at home with a fridge holding a few articles, a hamburger's ingredients and a
-- meal in the inventory, and a home party for six friends at 14:31.
.read fixtures/saved_game_at_home.sql
UPDATE prefs SET value = replace(value, '62_0,-9_90_empty', '62_0,-9_90_4!6!15!23!18!11') WHERE key = 'PlayerHouse';
UPDATE prefs SET value = '0;1;1;2;25;3;5' WHERE key = 'Inventory';
UPDATE prefs SET value = '0_1!50_not together!0;1_1!50_not together!0;2_1!50_not together!0;3_1!50_not together!0;4_1!50_not together!0;5_1!50_not together!0' WHERE key = 'Relations';
UPDATE prefs SET value = 'inviteAtHome_0!1!2!3!4!5_2:14:31' WHERE key = 'Events';
