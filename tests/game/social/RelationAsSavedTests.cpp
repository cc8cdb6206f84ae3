// The friendship and romance updates, the partner records and the relation queries, each case
// read from and checked in the saved form of "Relations" and "Statistics".
#include <gtest/gtest.h>

#include "General/GameData.h"
#include "General/GeneralUtils.h"
#include "General/Relation.h"
#include "General/SaveFormat.h"
#include "game/GameTestSupport.h"

namespace {

namespace G = Korvani::General;
using G::GameData;

class RelationAsSaved : public ::testing::Test {
  protected:
    void SetUp() override {
        KorvaniTest::ResetGameData();
        GameData::currDate = G::KVDate(9, 8, 7);
    }
    static const G::GameParamsContainer& Catalogue() { return *G::GameParams::gameParams; }
    static std::shared_ptr<G::Relation> Load(const std::string& saved) {
        GameData::relations = G::SaveFormat::DecodeRelations(saved, Catalogue());
        return GameData::relations.front();
    }
    static std::string Saved() {
        return G::SaveFormat::EncodeRelations(GameData::relations, Catalogue());
    }
    static std::string Statistics() {
        return G::SaveFormat::EncodeStatistics(GameData::statistics, Catalogue());
    }
    KorvaniTest::RecordedGoalWindows goals_;
};

struct Case {
    const char* before;
    bool friendship;  // UpdateFriendLevel, else UpdateRomanceLevel
    int factor;
    const char* after;  // a prefix for a proposition, whose conditions are drawn
};

class UpdateAsSaved : public RelationAsSaved, public ::testing::WithParamInterface<Case> {};

TEST_P(UpdateAsSaved, ReadUpdatedAndWrittenBack) {
    const Case& c = GetParam();
    auto relation = Load(c.before);
    if (c.friendship)
        relation->UpdateFriendLevel(c.factor);
    else
        relation->UpdateRomanceLevel(c.factor);
    const std::string saved = Saved();
    EXPECT_EQ(saved.substr(0, std::string(c.after).size()), c.after) << saved;
    if (std::string(c.after).ends_with("proposition!")) {
        // three different conditions, written so that they read back
        const auto again = G::SaveFormat::DecodeRelations(saved, Catalogue());
        const auto& conditions = again.front()->Proposition()->objectives;
        ASSERT_EQ(conditions.size(), 3u);
        EXPECT_NE(conditions[0].objective, conditions[1].objective);
        EXPECT_NE(conditions[1].objective, conditions[2].objective);
        EXPECT_NE(conditions[0].objective, conditions[2].objective);
    } else {
        EXPECT_EQ(saved, c.after);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, UpdateAsSaved,
    ::testing::Values(
        // a star up and a star down, both ends held
        Case{"1_2!95_not together!0", true, 10, "1_3!4_not together!0"},
        Case{"1_0!3_not together!0", true, -5, "1_-1!99_not together!0"},
        Case{"1_5!100_not together!0", true, 12, "1_5!100_not together!0"},
        Case{"1_-5!10_not together!0", true, -40, "1_-5!0_not together!0"},
        Case{"1_4!100_not together!0", true, 1, "1_5!0_not together!0"},
        Case{"1_-4!0_not together!0", true, -1, "1_-5!100_not together!0"},
        // romance: the proposition is drawn at 100, not before
        Case{"1_0!0_not together!95", false, 5, "1_0!0_proposition!"},
        Case{"1_0!0_not together!95", false, 4, "1_0!0_not together!99"},
        Case{"1_0!0_not together!10", false, -20, "1_0!0_not together!0"},
        // partners: clamped to 0..100 and dated now, except an empty bar that stays empty
        Case{"1_0!0_together!0!2:3:4", false, -20, "1_0!0_together!0!2:3:4"},
        Case{"1_0!0_together!10!2:3:4", false, -20, "1_0!0_together!0!9:8:7"},
        Case{"1_0!0_together!90!2:3:4", false, 40, "1_0!0_together!100!9:8:7"},
        Case{"1_0!0_together!0!2:3:4", false, 7, "1_0!0_together!7!9:8:7"},
        // a proposition stands against praise and is withdrawn by criticism
        Case{"1_0!0_proposition!2&no params!3&no params!6&700", false, 10,
             "1_0!0_proposition!2&no params!3&no params!6&700"},
        Case{"1_0!0_proposition!2&no params!3&no params!6&700", false, -20,
             "1_0!0_not together!80"},
        Case{"1_0!0_proposition!2&no params!3&no params!6&700", false, -40,
             "1_0!0_not together!60"},
        Case{"1_0!0_proposition!2&no params!3&no params!6&700", false, -100,
             "1_0!0_not together!0"}));

TEST_F(RelationAsSaved, FriendsObtainedCountsEachFriendOnceFromZeroStarsUp) {
    // the tenth distinct friend reaches "Have had 10 friends"; a foe never counts
    std::string saved;
    for (int i = 0; i < 11; ++i)
        saved += (i ? ";" : "") + std::to_string(i) + "_0!50_not together!0";
    saved += ";20_-1!50_not together!0";
    GameData::relations = G::SaveFormat::DecodeRelations(saved, Catalogue());
    for (const auto& relation : GameData::relations)
        relation->UpdateFriendLevel(-20);  // whatever the sign, 0 stars stay 0 or more
    GameData::relations[0]->UpdateFriendLevel(5);
    EXPECT_EQ(Statistics(), "empty;empty;0;0;0_1_2_3_4_5_6_7_8_9_10");
    EXPECT_EQ(std::count(goals_.windows.begin(), goals_.windows.end(), 18), 1);
}

TEST_F(RelationAsSaved, BecomingPartnersDatesTheHalfBarAndCountsThePartnerOnce) {
    auto relation = Load("3_2!10_proposition!2&no params!3&no params!6&700");
    relation->BecomePartners(GameData::currDate);
    EXPECT_EQ(Saved(), "3_2!10_together!50!9:8:7");
    relation->BreakUp();
    EXPECT_EQ(Saved(), "3_2!10_not together!0");
    relation->BecomePartners(G::KVDate(10, 0, 0));
    EXPECT_EQ(Statistics(), "empty;3;0;0;empty");
    EXPECT_EQ(goals_.windows, (std::vector<int>{9, 1}));  // $300 reaches $500 too, once
}

TEST_F(RelationAsSaved, QueriesFollowTheListOrder) {
    Load(
        "4_1!0_together!5!1:9:0;2_-1!0_not together!0;9_0!0_together!0!1:9:0;"
        "6_3!0_proposition!2&no params!3&no params!6&700");
    EXPECT_EQ(G::GeneralUtils::GetRelationWith(Catalogue().NPCs[9]), GameData::relations[2]);
    EXPECT_EQ(G::GeneralUtils::GetRelationWith(Catalogue().NPCs[5]), nullptr);
    EXPECT_EQ(G::GeneralUtils::GetFriendsOfAtLeast(0),
              (std::vector<std::shared_ptr<const G::NPC>>{Catalogue().NPCs[4], Catalogue().NPCs[9],
                                                          Catalogue().NPCs[6]}));
    EXPECT_EQ(G::GeneralUtils::GetNFriendsOfAtLeast(1), 2);
    EXPECT_EQ(G::GeneralUtils::GetNPartners(), 2);
}

}  // namespace
