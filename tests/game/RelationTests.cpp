// The relation record, its two updates and the queries.
#include <gtest/gtest.h>

#include "GameTestSupport.h"
#include "engine/Runtime.h"

namespace {

namespace G = Korvani::General;
using G::GameData;
using G::GeneralUtils;
using G::Relation;
using G::RomancePropositionRelation;
using G::RomanceStandardRelation;

// Relations live in the static GameData, so the reset before each test is what keeps the lists and
// counts of one test out of the next.
class Relations : public ::testing::Test {
  protected:
    void SetUp() override { KorvaniTest::ResetGameData(); }
    // Builds a relation and registers it in GameData, where the queries look for it. The caller
    // and the list share one record, so later updates are seen by both. Registering alone doesn't
    // enter the NPC in friendsObtained.
    std::shared_ptr<Relation> Add(int npc, int level, int stars,
                                  std::unique_ptr<G::RomanceRelation> romance = nullptr) {
        // Without a romance given, the NPC starts as no partner, at level 0 and without a date.
        if (!romance) {
            romance = std::make_unique<RomanceStandardRelation>(false, 0, std::nullopt);
        }
        auto r = std::make_shared<Relation>(c_.NPCs.at(static_cast<std::size_t>(npc)), level, stars,
                                            std::move(romance));
        GameData::relations.push_back(r);
        return r;
    }
    bool InFriendsObtained(const Relation& r) {
        for (const auto& n : GameData::statistics.friendsObtained) {
            // Compares catalogue pointers, not names.
            if (n == r.theNPC) {
                return true;
            }
        }
        return false;
    }
    const G::GameParamsContainer& c_ = KorvaniTest::Publish();
    KorvaniTest::RecordedGoalWindows goalWindows_;
    std::vector<int>& windows_ = goalWindows_.windows;
};

// The short constructor must give the same neutral start as Add does by default, with a standard
// romance and not a null one.
TEST_F(Relations, NewAcquaintance) {
    const Relation r(c_.NPCs[4]);
    EXPECT_EQ(r.friendLevel, 0);
    EXPECT_EQ(r.nStars, 0);
    ASSERT_NE(r.Standard(), nullptr);
    EXPECT_FALSE(r.Standard()->together);
    EXPECT_EQ(r.Standard()->romanceLevel, 0);
    EXPECT_FALSE(r.Standard()->dateLastUpdate);
}

// Level and stars before, the change, then both as expected after it.
struct FriendCase {
    int level, stars, factor, wantLevel, wantStars;
};
// WithParamInterface adds the parameter to the existing fixture, so the table can use Add.
class FriendTable : public Relations, public ::testing::WithParamInterface<FriendCase> {};

TEST_P(FriendTable, UpdateFriendLevel) {
    const auto& c = GetParam();
    auto r = Add(1, c.level, c.stars);
    r->UpdateFriendLevel(c.factor);
    EXPECT_EQ(r->friendLevel, c.wantLevel);
    EXPECT_EQ(r->nStars, c.wantStars);
}

// A star spans the 101 levels 0 to 100. Past either end the level moves by 101 and the stars by
// one: 95 + 10 = 105 at 2 stars becomes 4 at 3, and 3 - 5 = -2 at 0 stars becomes 99 at -1.
// Exactly 100 stays in its star. At 5 and -5 stars the level is held at 100 and 0. 303 is three
// spans, hence three stars, and the two int extremes must not overflow on the way.
INSTANTIATE_TEST_SUITE_P(
    Part5_1, FriendTable,
    ::testing::Values(FriendCase{95, 2, 10, 4, 3}, FriendCase{3, 0, -5, 99, -1},
                      FriendCase{100, 5, 12, 100, 5}, FriendCase{10, -5, -40, 0, -5},
                      FriendCase{0, 0, 5, 5, 0}, FriendCase{100, 4, 1, 0, 5},
                      FriendCase{0, -4, -101, 0, -5}, FriendCase{50, -5, 60, 9, -4},
                      FriendCase{10, 5, -20, 91, 4}, FriendCase{0, 0, 101, 0, 1},
                      FriendCase{60, 0, 40, 100, 0}, FriendCase{0, 0, -1, 100, -1},
                      // beyond the callers' range: several stars, never a level outside 0..100
                      FriendCase{0, 0, 2147483647, 100, 5},
                      FriendCase{0, 0, -2147483647 - 1, 0, -5}, FriendCase{0, 0, 303, 0, 3}));

// 95 + 10 lifts the relation from 4 to 5 stars, which reaches goal 0. Later updates at five stars
// reach it again, but a goal already attained pays nothing and opens no window.
TEST_F(Relations, FiveStarsReachesGoalZeroEachTimeWithoutEffect) {
    auto r = Add(1, 95, 4);
    r->UpdateFriendLevel(10);
    EXPECT_EQ(r->nStars, 5);
    EXPECT_TRUE(c_.gameObjectives[0]->IsAttained());
    const int money = GameData::money;
    r->UpdateFriendLevel(12);
    EXPECT_EQ(GameData::money, money);
    EXPECT_EQ(windows_, (std::vector<int>{9, 0}));  // 350 + 200 reaches $500 too
}

// 10 - 40 is held at 0 because there is no star below -5.
TEST_F(Relations, BottomEndsWithoutTouchingFriendsObtained) {
    auto r = Add(1, 10, -5);
    r->UpdateFriendLevel(-40);
    EXPECT_FALSE(InFriendsObtained(*r));
}

// What counts is the star after the update: 50 - 20 = 30 stays at zero stars and makes a friend,
// although the change is negative.
TEST_F(Relations, FirstUpdateAtZeroStarsCountsAsFriendWhateverTheSign) {
    auto a = Add(1, 50, 0);
    a->UpdateFriendLevel(-20);
    EXPECT_TRUE(InFriendsObtained(*a));
    auto b = Add(2, 3, 0);
    b->UpdateFriendLevel(-5);  // to -1 star: not a friend
    EXPECT_FALSE(InFriendsObtained(*b));
    a->UpdateFriendLevel(5);
    EXPECT_EQ(GameData::statistics.friendsObtained.size(), 1u);  // at most once
}

TEST_F(Relations, TenthFriendReachesGoal18Once) {
    for (int i = 0; i < 11; ++i) {
        // The returned pointer is temporary, but GameData holds the relation too, so it stays
        // alive. Level 5 at zero stars makes each NPC a friend.
        Add(i, 0, 0)->UpdateFriendLevel(5);
        const bool attained = c_.gameObjectives[18]->IsAttained();
        // i counts from 0, so the tenth friend arrives at 9. The eleventh must not open a second
        // window.
        EXPECT_EQ(attained, i >= 9) << i;
    }
    EXPECT_EQ(std::count(windows_.begin(), windows_.end(), 18), 1);
}

// A romance state, the change and the expected outcome packed into one text.
struct RomanceCase {
    bool together;
    int level;
    int factor;
    const char* want;  // "proposition" or "<together>:<level>:<dated now>"
};
class RomanceTable : public Relations, public ::testing::WithParamInterface<RomanceCase> {};

TEST_P(RomanceTable, UpdateRomanceLevel) {
    const auto& c = GetParam();
    // Differs from the current date set below, so the test can tell whether the update wrote a new
    // date.
    const G::KVDate old(2, 3, 4);
    // A partner starts with the old date, anyone else with none.
    auto r =
        Add(1, 0, 0,
            std::make_unique<RomanceStandardRelation>(
                c.together, c.level, c.together ? std::optional<G::KVDate>(old) : std::nullopt));
    GameData::currDate = G::KVDate(9, 8, 7);
    r->UpdateRomanceLevel(c.factor);
    std::string got;
    // The update may replace the romance object by one of the other type, so the test asks which
    // one is there now.
    if (r->Proposition()) {
        got = "proposition";
        EXPECT_EQ(r->Proposition()->objectives.size(), 3u);
    } else {
        const auto* s = r->Standard();
        // A missing date also counts as not now, so "old" in the table means "not dated by this
        // update".
        const bool now = s->dateLastUpdate && s->dateLastUpdate->EqualsDate(GameData::currDate);
        got = std::to_string(s->together) + ":" + std::to_string(s->romanceLevel) + ":" +
              (now ? "now" : "old");
    }
    EXPECT_EQ(got, c.want);
}

// Without a partnership, 95 + 5 = 100 turns into a proposition while 99 does not. With one, the
// level is held within 0 to 100 and the update is dated, except where the level was 0 and stays 0:
// there the old date remains. A change of 0 at level 50 is still dated. The int extremes show that
// the sum must not overflow before it is limited.
INSTANTIATE_TEST_SUITE_P(
    Part5_1, RomanceTable,
    ::testing::Values(RomanceCase{false, 95, 5, "proposition"},
                      RomanceCase{false, 95, 4, "0:99:old"}, RomanceCase{false, 10, -20, "0:0:old"},
                      RomanceCase{true, 0, -20, "1:0:old"}, RomanceCase{true, 10, -20, "1:0:now"},
                      RomanceCase{true, 90, 40, "1:100:now"}, RomanceCase{true, 50, 0, "1:50:now"},
                      RomanceCase{true, 0, 0, "1:0:old"}, RomanceCase{true, 0, 30, "1:30:now"},
                      RomanceCase{false, 0, 2147483647, "proposition"},
                      RomanceCase{true, 100, 2147483647, "1:100:now"},
                      RomanceCase{true, 5, -2147483647 - 1, "1:0:now"}));

TEST_F(Relations, PropositionStandsAgainstPraiseAndFallsToCriticism) {
    auto r = Add(1, 0, 0, std::make_unique<RomanceStandardRelation>(false, 99, std::nullopt));
    r->UpdateRomanceLevel(10);
    ASSERT_NE(r->Proposition(), nullptr);
    // A copy, needed because the next updates work on the proposition itself.
    const auto conditions = r->Proposition()->objectives;
    r->UpdateRomanceLevel(10);
    ASSERT_NE(r->Proposition(), nullptr);
    // A further positive change leaves the proposition as it was and doesn't draw new conditions.
    EXPECT_EQ(r->Proposition()->objectives[0].objective, conditions[0].objective);
    r->UpdateRomanceLevel(-20);
    ASSERT_NE(r->Standard(), nullptr);
    EXPECT_FALSE(r->Standard()->together);
    // The withdrawn proposition counts as level 100, so 100 - 20 = 80.
    EXPECT_EQ(r->Standard()->romanceLevel, 80);
    EXPECT_FALSE(r->Standard()->dateLastUpdate);
}

// 100 - 150 is held at 0. From there 1 + 99 brings a proposition again.
TEST_F(Relations, PropositionWithdrawnByAHeavyBlowGoesToZero) {
    auto r = Add(1, 0, 0, std::make_unique<RomanceStandardRelation>(false, 99, std::nullopt));
    r->UpdateRomanceLevel(1);
    r->UpdateRomanceLevel(-150);
    EXPECT_EQ(r->Standard()->romanceLevel, 0);
    r->UpdateRomanceLevel(1);
    r->UpdateRomanceLevel(99);
    r->UpdateRomanceLevel(0);  // zero withdraws too
    // 100 + 0: a plain relation can stand at level 100 without a partnership, which an ordinary
    // rise never gives since it makes a proposition.
    EXPECT_EQ(r->Standard()->romanceLevel, 100);
}

// Three relations with 2, -1 and 0 stars, of which the last two are partners. Stars and
// partnership are separate, so b is a partner without being a friend.
TEST_F(Relations, Queries) {
    auto a = Add(3, 0, 2);
    auto b = Add(5, 0, -1, std::make_unique<RomanceStandardRelation>(true, 50, G::KVDate(1, 9, 0)));
    auto c = Add(7, 0, 0, std::make_unique<RomanceStandardRelation>(true, 0, G::KVDate(1, 9, 0)));
    // Returns the registered record itself, not a copy.
    EXPECT_EQ(GeneralUtils::GetRelationWith(c_.NPCs[5]), b);
    EXPECT_EQ(GeneralUtils::GetRelationWith(c_.NPCs[6]), nullptr);
    // The lower limit is inclusive, and the result keeps the order in which the relations were
    // added.
    EXPECT_EQ(GeneralUtils::GetFriendsOfAtLeast(0),
              (std::vector<std::shared_ptr<const G::NPC>>{c_.NPCs[3], c_.NPCs[7]}));
    EXPECT_EQ(GeneralUtils::GetNFriendsOfAtLeast(-5), 3);
    EXPECT_EQ(GeneralUtils::GetNFriendsOfAtLeast(2), 1);
    EXPECT_EQ(GeneralUtils::GetNFriendsOfAtLeast(3), 0);
    EXPECT_EQ(GeneralUtils::GetNPartners(), 2);  // several partners at once
    // job conditions read the queries
    EXPECT_EQ(c_.jobs[0]->conditions[0]->getProgressionText(), "1/2");
    // NPC 7 at zero stars doesn't count for this job, but NPC 8 with one star does and completes
    // the two.
    EXPECT_FALSE(c_.jobs[0]->conditions[0]->IsAttained());
    Add(8, 0, 1);
    EXPECT_TRUE(c_.jobs[0]->conditions[0]->IsAttained());
    EXPECT_TRUE(c_.jobs[4]->conditions[1]->IsAttained());
}

// The copy needs its own romance object, or a change to the copy would reach the saved game's
// record. The NPC stays shared, since it belongs to the catalogue and is compared by pointer.
TEST_F(Relations, CopiesAreDeep) {
    auto r = Add(1, 0, 0, std::make_unique<RomanceStandardRelation>(false, 10, std::nullopt));
    Relation copy = *r;
    copy.Standard()->romanceLevel = 60;
    EXPECT_EQ(r->Standard()->romanceLevel, 10);
    EXPECT_EQ(copy.theNPC, r->theNPC);
}

TEST_F(Relations, GetEventTypeFromTitle) {
    EXPECT_EQ(GeneralUtils::GetEventTypeFromTitle("Restaurant"), "restaurant");
    EXPECT_EQ(GeneralUtils::GetEventTypeFromTitle("Entertainment"), "entertainment");
    EXPECT_EQ(GeneralUtils::GetEventTypeFromTitle("Home party"), "inviteAtHome");
    EXPECT_EQ(GeneralUtils::GetEventTypeFromTitle("Galant meal"), "galantMeal");
    // The last type is also the fallback: an unknown title is not an error.
    EXPECT_EQ(GeneralUtils::GetEventTypeFromTitle("anything"), "galantMeal");
}

// Articles are a plain list in which a repeated entry means quantity. Removing takes the first
// match and keeps the order of the rest, so egg, tuna, egg becomes tuna, egg. Removing an article
// that isn't there throws.
TEST_F(Relations, Inventory) {
    auto& inv = GameData::inventory;
    const auto egg = GeneralUtils::GetFoodArticleOfName("Egg");
    const auto tuna = GeneralUtils::GetFoodArticleOfName("Tuna");
    inv.articles = {egg, tuna, egg};
    EXPECT_EQ(inv.GetArticleQuantity(egg), 2);
    inv.RemoveArticle(egg);
    EXPECT_EQ(inv.articles, (std::vector<std::shared_ptr<const G::FoodArticle>>{tuna, egg}));
    inv.RemoveArticle(egg);
    EXPECT_THROW(inv.RemoveArticle(egg), std::invalid_argument);
    EXPECT_EQ(inv.GetArticleQuantity(egg), 0);
}

// These are the piece counts behind the house condition, for example 16 for configuration 3.
// Configuration 0 gives the largest count and no error.
TEST_F(Relations, GetNFloorsFromConf) {
    EXPECT_EQ(GeneralUtils::GetNFloorsFromConf(1), 5);
    EXPECT_EQ(GeneralUtils::GetNFloorsFromConf(2), 9);
    EXPECT_EQ(GeneralUtils::GetNFloorsFromConf(3), 16);
    EXPECT_EQ(GeneralUtils::GetNFloorsFromConf(4), 22);
    EXPECT_EQ(GeneralUtils::GetNFloorsFromConf(0), 22);
}

}  // namespace
