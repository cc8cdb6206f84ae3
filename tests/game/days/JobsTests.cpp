// Jobs: the start window and its reminder, the weekend rule, the shift skipped from now, the
// salary with its money goals, the needs a shift drains, and the town's "Start working".
#include <gtest/gtest.h>

#include <limits>

#include "General/Job.h"
#include "game/days/DaysFixture.h"

namespace {

namespace G = Korvani::General;
using G::GameData;
using G::JobsMgr;
using G::KVDate;

class JobDays : public DaysTest::DaysFixture {
  protected:
    const G::Job& Cashier() { return *Catalogue().jobs.at(0); }  // 09:00 to 17:00, $90
    const G::Job& Chef() { return *Catalogue().jobs.at(1); }     // 11:00 to 19:00
};

TEST_F(JobDays, StartWindowOpensAnHourBeforeAWeekdayShift) {
    struct Case {
        const G::Job* job;
        KVDate now;
        std::optional<int> minutes;
    };
    // Day 1 is a Monday, day 6 a Saturday, day 7 a Sunday.
    const Case cases[] = {
        {&Cashier(), KVDate(1, 7, 59), std::nullopt},
        {&Cashier(), KVDate(1, 8, 0), 60},
        {&Cashier(), KVDate(1, 8, 59), 1},
        {&Cashier(), KVDate(1, 9, 0), std::nullopt},  // the next start is tomorrow's
        {&Cashier(), KVDate(1, 8, 30), 30},
        {&Cashier(), KVDate(6, 8, 30), std::nullopt},  // Saturday
        {&Cashier(), KVDate(7, 8, 30), std::nullopt},  // Sunday: the next start is that Sunday
        {&Cashier(), KVDate(8, 8, 30), 30},            // Monday again
        {&Cashier(), KVDate(5, 23, 30), std::nullopt},
        {&Chef(), KVDate(1, 23, 30), std::nullopt},  // 690 minutes to go
        {nullptr, KVDate(1, 8, 30), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JobsMgr::MinutesToShift(c.job, c.now), c.minutes)
            << c.now.dayOfWek << " " << c.now.TimeToString();
    }
    EXPECT_EQ(GameData::currDate.ToSavedString(), "1:9:0");
    EXPECT_TRUE(JobsMgr::NextShiftStart(Chef(), KVDate(1, 23, 30)).EqualsDate(KVDate(2, 11, 0)));
}

TEST_F(JobDays, ShiftsLastAsTheCatalogueSays) {
    std::vector<int> lengths;
    for (const auto& job : Catalogue().jobs)
        lengths.push_back(JobsMgr::ShiftLength(*job));
    EXPECT_EQ(lengths, (std::vector<int>{480, 480, 420, 600, 480, 660, 480}));
}

TEST_F(JobDays, AShiftTakesFiftyFromEachNeedButNeverBelowFive) {
    const std::pair<float, float> cases[] = {{100, 50}, {56, 6}, {55.5f, 5.5f},
                                             {55, 5},   {30, 5}, {4, 4}};
    for (const auto& [before, after] : cases)
        EXPECT_FLOAT_EQ(JobsMgr::NeedAfterShift(before), after) << before;
    G::FundamentalLevels levels{100, 56, 55.5f, 55, 30, 4};
    JobsMgr::DrainNeedsAfterShift(levels);
    EXPECT_FLOAT_EQ(levels.food, 50);
    EXPECT_FLOAT_EQ(levels.hygiene, 6);
    EXPECT_FLOAT_EQ(levels.social, 5.5f);
    EXPECT_FLOAT_EQ(levels.toilet, 5);
    EXPECT_FLOAT_EQ(levels.sleep, 5);
    EXPECT_FLOAT_EQ(levels.entertainment, 4);
}

TEST_F(JobDays, TheReminderCountsTheLastHourDownAndGoes) {
    GameData::currentJob = Catalogue().jobs.at(0);
    GameData::currDate = KVDate(1, 7, 59);
    Load();
    EXPECT_EQ(ReminderText(), "");
    Run(1.05);
    EXPECT_EQ(ReminderText(), "Work starts in 60 minute(s)");
    Run(59);
    EXPECT_EQ(ReminderText(), "Work starts in 1 minute(s)");
    // While time stands still the text keeps what it said.
    Manager().additionalAspects->timeFrozen = true;
    Run(3);
    EXPECT_EQ(ReminderText(), "Work starts in 1 minute(s)");
    Manager().additionalAspects->timeFrozen = false;
    Run(1);
    EXPECT_EQ(GameData::currDate.TimeToString(), "09:00");
    EXPECT_EQ(ReminderText(), "");
    // Too late for the town's "Start working" now.
    Jobs().PressStartWorking();
    EXPECT_EQ(TopText(), JobsMgr::kLateText);
    EXPECT_FALSE(Jobs().Working());
}

TEST_F(JobDays, WorkingSkipsTheShiftFromNowPaysAndDrainsThenOpensTheTown) {
    GameData::currentJob = Catalogue().jobs.at(0);
    GameData::currDate = KVDate(1, 8, 10);
    GameData::money = 480;
    GameData::fundamentalLevels = {100, 56, 55.5f, 55, 30, 4};
    Load();
    Run(0.1);
    Jobs().PressStartWorking();
    Jobs().PressStartWorking();  // a second press while the first works does nothing
    EXPECT_TRUE(Manager().additionalAspects->timeFrozen);
    Run(1);
    EXPECT_EQ(rt_.scenes.ActiveName(), "City");
    EXPECT_EQ(GameData::currDate.ToSavedString(), "1:16:10");
    EXPECT_TRUE(G::SceneParams::allScenes.sleptOrWorkedOrDied);
    // $480 + $90 reaches $500: goal 9 pays its $100 the first time only.
    EXPECT_EQ(GameData::money, 670);
    EXPECT_TRUE(Attained(9));
    EXPECT_FLOAT_EQ(GameData::fundamentalLevels.food, 50);
    EXPECT_FLOAT_EQ(GameData::fundamentalLevels.entertainment, 4);
    JobsMgr::PaySalary(90);
    EXPECT_EQ(GameData::money, 760);
}

TEST_F(JobDays, SalariesAndTheirRewardsChainAndNeverOverflow) {
    Load();  // the goals' windows open in the house
    GameData::money = 980;
    JobsMgr::PaySalary(0);  // goal 9 ($100) to $1080 reaches goal 10 ($200)
    EXPECT_EQ(GameData::money, 1280);
    EXPECT_TRUE(Attained(10));
    GameData::money = 9800;
    JobsMgr::PaySalary(200);  // goal 11 pays $1000
    EXPECT_EQ(GameData::money, 11000);
    GameData::money = std::numeric_limits<std::int32_t>::max() - 10;
    JobsMgr::PaySalary(800);
    EXPECT_EQ(GameData::money, std::numeric_limits<std::int32_t>::max());
}

TEST_F(JobDays, TheTownCanStartTheShiftWhileItsWindowIsOpen) {
    GameData::currentJob = Catalogue().jobs.at(0);
    GameData::currDate = KVDate(2, 8, 0);
    G::SceneParams::allScenes.sleptOrWorkedOrDied = false;
    rt_.scenes.LoadNow("City");
    EXPECT_TRUE(JobsMgr::StartWindowOpen());
    Jobs("City Mgr").PressStartWorking();
    Run(1);
    EXPECT_EQ(GameData::currDate.ToSavedString(), "2:16:0");
    EXPECT_EQ(rt_.scenes.ActiveName(), "City");
    EXPECT_FALSE(JobsMgr::StartWindowOpen());
}

}  // namespace
