/*
 * Does the calendar arithmetic, finds food articles, draws romance conditions and answers
 * questions about the player's relations. Calendar results are computed in 64 bits and brought
 * back through Narrow, which throws instead of wrapping. The lookup by name alone and the drawing
 * need a published catalogue; the lookup in a given list does not, which lets the recipes be built
 * earlier. The relation queries walk GameData::relations on each call and change nothing.
 */
#include "General/GeneralUtils.h"

#include <limits>
#include <stdexcept>

#include "General/GameData.h"
#include "General/GameParams.h"
#include "General/GameParamsContainer.h"
#include "General/Relation.h"
#include "General/RomanceStandardRelation.h"
#include "engine/Runtime.h"

namespace Korvani::General {

namespace {
// `what` names the calling operation in the exception's text.
std::int32_t Narrow(std::int64_t value, const char* what) {
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        throw std::overflow_error(std::string(what) + ": result outside 32 bits");
    }
    return static_cast<std::int32_t>(value);
}
}  // namespace

std::int32_t GeneralUtils::GetDateDiff(const KVDate& date1, const KVDate& date2) {
    // Widened before subtracting, so days far apart cannot overflow. From day 1 23:00 to day 2
    // 01:30: 1440 + 90 - 1380 = 150.
    const std::int64_t days = static_cast<std::int64_t>(date2.day) - date1.day;
    const std::int64_t in2 = static_cast<std::int64_t>(date2.hour) * 60 + date2.minute;
    const std::int64_t in1 = static_cast<std::int64_t>(date1.hour) * 60 + date1.minute;
    return Narrow(days * 1440 + in2 - in1, "GetDateDiff");
}

std::int32_t GeneralUtils::MinToNextDay(const KVDate& date) {
    return Narrow(1440 - static_cast<std::int64_t>(date.hour) * 60 - date.minute, "MinToNextDay");
}

KVDate GeneralUtils::AddMinToDate(const KVDate& date, std::int32_t nMin) {
    if (nMin < 0) {
        throw std::invalid_argument("AddMinToDate: negative minute count " + std::to_string(nMin));
    }
    // The calendar's steps, in 64 bits so that no input overflows.
    const std::int64_t q = nMin / 1440;
    const std::int64_t r = nMin % 1440;
    const std::int64_t h = r / 60;
    const std::int64_t m = r % 60;
    std::int64_t hour = static_cast<std::int64_t>(date.hour) + h;
    std::int64_t day = static_cast<std::int64_t>(date.day) + q;
    // At most 23 hours are added to an hour of 0 to 23, so a single extra day is enough.
    if (hour >= 24) {
        hour %= 24;
        day += 1;
    }
    std::int64_t minute = static_cast<std::int64_t>(date.minute) + m;
    if (minute >= 60) {
        minute %= 60;
        // The minutes can carry over midnight too. Day 1 22:50 plus 75 minutes: one hour makes 23,
        // fifteen minutes make 65, which leaves 5 and turns hour 23 into 0 of day 2.
        if (hour == 23) {
            hour = 0;
            day += 1;
        } else {
            hour += 1;
        }
    }
    return KVDate(Narrow(day, "AddMinToDate"), Narrow(hour, "AddMinToDate"),
                  Narrow(minute, "AddMinToDate"));
}

std::shared_ptr<const FoodArticle> GeneralUtils::GetFoodArticleOfName(const std::string& name) {
    if (!GameParams::gameParams) {
        throw std::logic_error("GetFoodArticleOfName: no catalogue is published");
    }
    return GetFoodArticleOfName(GameParams::gameParams->foodArticles, name);
}

std::shared_ptr<const FoodArticle> GeneralUtils::GetFoodArticleOfName(
    const std::vector<std::shared_ptr<const FoodArticle>>& articles, const std::string& name) {
    for (const auto& article : articles) {
        if (article->name == name) {
            return article;
        }
    }
    // Throws instead of returning null, so callers such as GenerateRecipes store the result
    // unchecked.
    throw std::out_of_range("no food article is named \"" + name + "\"");
}

int GeneralUtils::GetNFloorsFromConf(int conf) {
    switch (conf) {
        case 1:
            return 5;
        case 2:
            return 9;
        case 3:
            return 16;
        // Configuration 4, the highest the house condition draws, is answered here.
        default:
            return 22;
    }
}

std::vector<RomanceParametrizedObjective> GeneralUtils::GetRandomRomanceObjectives() {
    return GetRandomRomanceObjectives(Engine::Runtime::Instance().random);
}

std::vector<RomanceParametrizedObjective> GeneralUtils::GetRandomRomanceObjectives(
    Engine::Random& random) {
    if (!GameParams::gameParams) {
        throw std::logic_error("GetRandomRomanceObjectives: no catalogue is published");
    }
    // A copy, so the erasing below leaves the catalogue whole.
    auto remaining = GameParams::gameParams->romanceObjectives;
    std::vector<RomanceParametrizedObjective> drawn;
    // Ends early when the catalogue holds fewer than three conditions.
    for (int i = 0; i < 3 && !remaining.empty(); ++i) {
        const int pick = random.Range(0, static_cast<int>(remaining.size()) - 1);
        // Takes its own pointer before the erase shifts the list. Erasing the pick is what keeps
        // the drawn conditions different.
        const auto objective = remaining[static_cast<std::size_t>(pick)];
        drawn.push_back({objective, objective->getRandomParams(random)});
        remaining.erase(remaining.begin() + pick);
    }
    return drawn;
}

std::string GeneralUtils::GetEventTypeFromTitle(const std::string& title) {
    if (title == "Restaurant") {
        return "restaurant";
    }
    if (title == "Entertainment") {
        return "entertainment";
    }
    if (title == "Home party") {
        return "inviteAtHome";
    }
    return "galantMeal";
}

std::shared_ptr<Relation> GeneralUtils::GetRelationWith(const std::shared_ptr<const NPC>& theNPC) {
    for (const auto& relation : GameData::relations) {
        // Compares identity, not name: an equal but separate NPC object is not found. Callers must
        // expect null.
        if (relation->theNPC.get() == theNPC.get()) {
            return relation;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<const NPC>> GeneralUtils::GetFriendsOfAtLeast(std::int32_t nStars) {
    std::vector<std::shared_ptr<const NPC>> friends;
    for (const auto& relation : GameData::relations) {
        if (relation->nStars >= nStars) {
            friends.push_back(relation->theNPC);
        }
    }
    return friends;
}

int GeneralUtils::GetNFriendsOfAtLeast(std::int32_t nStars) {
    int count = 0;
    for (const auto& relation : GameData::relations) {
        // Same test as in GetFriendsOfAtLeast, without building the list; the two must stay in
        // step.
        count += relation->nStars >= nStars ? 1 : 0;
    }
    return count;
}

int GeneralUtils::GetNPartners() {
    int count = 0;
    for (const auto& relation : GameData::relations) {
        const auto* standard = relation->Standard();
        // Standard() can give null, so it is tested before `together` is read.
        count += standard && standard->together ? 1 : 0;
    }
    return count;
}

}  // namespace Korvani::General
