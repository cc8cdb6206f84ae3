-- A bookshelf against the living room's wall, in the place of the chest of drawers.
.read fixtures/goal_day.sql
UPDATE prefs SET value = replace(value, '11_9,7_90_no details', '52_9,7_90_no details')
    WHERE key = 'PlayerHouse';
