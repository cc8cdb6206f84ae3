#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "General/FoodArticle.h"
#include "General/KVDate.h"
#include "General/Line.h"
#include "General/NPC.h"
#include "General/RomanceParametrizedObjective.h"
#include "engine/Math.h"

namespace Engine {
class GameObject;
class Random;
}  // namespace Engine

namespace Korvani::General {

class Relation;

// Shared static operations of the game. Grouped by the Part that defines them; other Parts add
// their own groups (goals window, pointer-over-interface tests, character creation ...).
class GeneralUtils {
  public:
    // --- Calendar ---------------------------------------------------------------
    // Signed minutes from date1 to date2. std::overflow_error if it does not fit 32 bits.
    static std::int32_t GetDateDiff(const KVDate& date1, const KVDate& date2);
    // Minutes left until the next midnight (1440 at 00:00, 1 at 23:59).
    static std::int32_t MinToNextDay(const KVDate& date);
    // The date nMin minutes later. std::invalid_argument for a negative count,
    // std::overflow_error past the largest day.
    static KVDate AddMinToDate(const KVDate& date, std::int32_t nMin);

    // --- Catalogue --------------------------------------------------------------
    // First article of the published catalogue named exactly `name`; std::out_of_range if none.
    static std::shared_ptr<const FoodArticle> GetFoodArticleOfName(const std::string& name);
    static std::shared_ptr<const FoodArticle> GetFoodArticleOfName(
        const std::vector<std::shared_ptr<const FoodArticle>>& articles, const std::string& name);
    // Floor pieces of a house configuration: 1 has 5, 2 has 9, 3 has 16, any other 22.
    static int GetNFloorsFromConf(int conf);

    // --- Goals and romance conditions -------------------------------------------
    // Reaches goal indexObjective (0 to 19): appends it, pays its reward, reaches the money
    // goals the money now allows; then the active scene's controller shows its window
    // (ObjectiveWindowHost; std::logic_error when there is none). Already attained: nothing.
    static void GameObjectiveIsAttained(int indexObjective);
    // "Objective achieved : " + the goal's text + ". Reward : $" + its reward.
    static std::string ObjectiveAchievedText(int indexObjective);
    // Three different romance conditions, each with freshly drawn parameters, in draw order.
    static std::vector<RomanceParametrizedObjective> GetRandomRomanceObjectives();
    static std::vector<RomanceParametrizedObjective> GetRandomRomanceObjectives(
        Engine::Random& random);

    // --- Events -----------------------------------------------------------------
    // "Restaurant" -> "restaurant", "Entertainment" -> "entertainment", "Home party" ->
    // "inviteAtHome", any other title -> "galantMeal".
    static std::string GetEventTypeFromTitle(const std::string& title);

    // --- Relationships, over GameData::relations --------------------------------
    static std::shared_ptr<Relation> GetRelationWith(const std::shared_ptr<const NPC>& theNPC);
    static std::vector<std::shared_ptr<const NPC>> GetFriendsOfAtLeast(std::int32_t nStars);
    static int GetNFriendsOfAtLeast(std::int32_t nStars);
    static int GetNPartners();
    static bool MouseOnUI();  // pointer over an interface element of the "UI" layer
    static bool TouchOnUI();  // first finger over one; false without a finger
    static Engine::GameObject&
    CreateCharacter();  // the player's figure from GameData::characterCust

    // --- Plane geometry (the ground plane: world x, z) ---------------------------
    // v turned counter-clockwise by `degrees`; -90 turns a direction of travel to its right.
    static Engine::Vec2 RotateVector2(Engine::Vec2 v, float degrees);
    // The line through a and b; the vertical line (a.x, +infinity) when a.x equals b.x.
    static Line GetLineFrom(Engine::Vec2 a, Engine::Vec2 b);
    // The foot of the perpendicular from point to line.
    static Engine::Vec2 OrthoProjOnLine(Engine::Vec2 point, Line line);
    // Whether point lies on the segment, seen from segmentP1 within an angle of 0.04 degrees of
    // segmentP2 and strictly closer to segmentP1 than segmentP2 is: segmentP1 itself is on it,
    // segmentP2 is not.
    static bool PointIsOnSegment(Engine::Vec2 point, Engine::Vec2 segmentP1,
                                 Engine::Vec2 segmentP2);
};

}  // namespace Korvani::General
