// A partner's romance bar: caught up when the panel opens, drained frame by frame while it is
// open, and the partner gone once the bar has been empty for two game days.
#include <gtest/gtest.h>

#include "General/GameData.h"
#include "General/PartnerBar.h"
#include "General/Relation.h"
#include "General/SaveFormat.h"
#include "game/GameTestSupport.h"

namespace {

namespace G = Korvani::General;
using G::GameData;
using G::PartnerBar;

std::shared_ptr<G::Relation> Load(const std::string& saved) {
    GameData::relations = G::SaveFormat::DecodeRelations(saved, *G::GameParams::gameParams);
    return GameData::relations.front();
}

std::string Saved() {
    return G::SaveFormat::EncodeRelations(GameData::relations, *G::GameParams::gameParams);
}

struct OpeningCase {
    const char* before;  // the relation when the panel opens on day 5 at 12:00
    const char* after;
    float level;  // the panel's level; infinity when the bar is not tracked
};

class PartnerBarOpening : public ::testing::TestWithParam<OpeningCase> {
  protected:
    void SetUp() override { KorvaniTest::ResetGameData(); }
};

TEST_P(PartnerBarOpening, CatchesUpAsSaved) {
    const OpeningCase& c = GetParam();
    auto relation = Load(c.before);
    const float level = PartnerBar::CatchUp(relation.get(), G::KVDate(5, 12, 0));
    EXPECT_EQ(Saved(), c.after);
    if (std::isinf(c.level)) {
        EXPECT_TRUE(std::isinf(level)) << level;
    } else {
        EXPECT_FLOAT_EQ(level, c.level);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PartnerBarOpening,
    ::testing::Values(
        // a day back, 50 drains to nothing: the bar emptied 1439 minutes after its last change
        // (50 / rate is just below 1440 in single precision)
        OpeningCase{"7_1!0_together!50!4:12:0", "7_1!0_together!0!5:11:59", PartnerBar::kUntracked},
        // half a day back: 25 drained (less a hair, which the panel's level keeps)
        OpeningCase{"7_1!0_together!50!5:0:0", "7_1!0_together!25!5:12:0",
                    50 - PartnerBar::kDrainPerMinute * 720},
        // 100 minutes back: 3.47 drained; the bar stood at 47 fourteen minutes ago (86.4 in)
        OpeningCase{"7_1!0_together!50!5:10:20", "7_1!0_together!47!5:11:46",
                    50 - PartnerBar::kDrainPerMinute * 100},
        // no time since the last change: nothing drains and the date stands as now
        OpeningCase{"7_1!0_together!80!5:12:0", "7_1!0_together!80!5:12:0", 80},
        // an empty bar keeps the moment it emptied
        OpeningCase{"7_1!0_together!0!2:3:4", "7_1!0_together!0!2:3:4", 0},
        // a date after now drains nothing
        OpeningCase{"7_1!0_together!30!6:0:0", "7_1!0_together!30!5:12:0", 30},
        // not partners: untouched and not tracked
        OpeningCase{"7_1!0_not together!40", "7_1!0_not together!40", PartnerBar::kUntracked},
        OpeningCase{"7_1!0_proposition!2&no params!3&no params!6&700",
                    "7_1!0_proposition!2&no params!3&no params!6&700", PartnerBar::kUntracked}));

struct LeavingCase {
    const char* emptiedAt;
    bool leaves;
};

class PartnerBarLeaving : public ::testing::TestWithParam<LeavingCase> {
  protected:
    void SetUp() override { KorvaniTest::ResetGameData(); }
};

TEST_P(PartnerBarLeaving, TwoDaysEmptyCount) {
    const LeavingCase& c = GetParam();
    auto relation = Load(std::string("7_1!0_together!0!") + c.emptiedAt);
    const G::KVDate now(5, 12, 0);
    float level = PartnerBar::CatchUp(relation.get(), now);
    const auto outcome = PartnerBar::Frame(relation.get(), level, 0, now);
    EXPECT_EQ(outcome == PartnerBar::Outcome::BrokeUp, c.leaves);
    EXPECT_EQ(Saved(),
              c.leaves ? "7_1!0_not together!0" : std::string("7_1!0_together!0!") + c.emptiedAt);
}

INSTANTIATE_TEST_SUITE_P(Cases, PartnerBarLeaving,
                         ::testing::Values(LeavingCase{"3:12:0", true},  // exactly 2880: counts
                                           LeavingCase{"3:12:1", false},
                                           LeavingCase{"1:0:0", true}));

// Opening and closing the panel again and again costs the partner nothing: the bar drains with
// the time the panel is open, not with the number of openings.
TEST(PartnerBarFrames, LookingAgainAndAgainDrainsOnlyTheTimeLooked) {
    KorvaniTest::ResetGameData();
    auto relation = Load("7_1!0_together!10!5:12:0");
    for (int opening = 0; opening < 50; ++opening) {
        float level = PartnerBar::CatchUp(relation.get(), G::KVDate(5, 12, 0));
        for (int frame = 0; frame < 10; ++frame)
            PartnerBar::Frame(relation.get(), level, 1.0f / 60, G::KVDate(5, 12, 0));
    }
    EXPECT_EQ(Saved(), "7_1!0_together!10!5:12:0");
}

TEST(PartnerBarFrames, DrainsWithTheFramesAndStopsAtEmpty) {
    KorvaniTest::ResetGameData();
    auto relation = Load("7_1!0_together!2!5:12:0");
    float level = PartnerBar::CatchUp(relation.get(), G::KVDate(5, 12, 0));
    ASSERT_FLOAT_EQ(level, 2);
    // An hour with the panel open, one game minute a second, sixty frames a second. The saved
    // level and date stay on the draining line: 2 as of 12:00 while the bar is above 1, 1 as of
    // the minute it passed 1 (28.8 minutes in), and 0 once it is empty (57.6 minutes in).
    for (int minute = 1; minute <= 60; ++minute) {
        const G::KVDate now(5, 12, minute);
        for (int frame = 0; frame < 60; ++frame)
            PartnerBar::Frame(relation.get(), level, 1.0f / 60, now);
        if (minute == 28) {
            EXPECT_EQ(Saved(), "7_1!0_together!2!5:12:0");
        }
        if (minute == 30) {
            EXPECT_EQ(Saved(), "7_1!0_together!1!5:12:29");
        }
    }
    EXPECT_EQ(level, 0);
    EXPECT_EQ(Saved(), "7_1!0_together!0!5:12:58");
    // two days after that moment the partner leaves, not a minute before
    EXPECT_EQ(PartnerBar::Frame(relation.get(), level, 0, G::KVDate(7, 12, 57)),
              PartnerBar::Outcome::Tracking);
    EXPECT_EQ(PartnerBar::Frame(relation.get(), level, 0, G::KVDate(7, 12, 58)),
              PartnerBar::Outcome::BrokeUp);
    EXPECT_EQ(Saved(), "7_1!0_not together!0");
    EXPECT_EQ(PartnerBar::Frame(relation.get(), level, 1, G::KVDate(7, 12, 30)),
              PartnerBar::Outcome::Untracked);
}

}  // namespace
