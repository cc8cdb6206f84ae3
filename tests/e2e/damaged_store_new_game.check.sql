-- The fresh store: the acceptance, the plan and the new game.
SELECT key, kind, CASE key WHEN 'NPCsHouses' THEN length(value) ELSE value END FROM prefs
 WHERE key NOT IN ('PlayerHouse', 'PlayerCharacter') ORDER BY key;
