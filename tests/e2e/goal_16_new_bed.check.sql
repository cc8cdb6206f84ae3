.read fixtures/goal_saved.sql
-- the layout ends with the new bed, at its cell
SELECT substr(value, length(value) - 18) FROM prefs WHERE key = 'PlayerHouse';
