// The goal table, reaching a goal (steps 1 to 4 and the window hook), romance conditions.
#include <gtest/gtest.h>

#include <set>

#include "GameTestSupport.h"
#include "General/SaveFormatError.h"
#include "engine/Random.h"

namespace {

namespace G = Korvani::General;
using G::GameData;
using G::GeneralUtils;

// googletest builds a new fixture for each test, and its members are built before SetUp runs. The
// catalogue is therefore published and the window recorder is in place before the game data is
// reset.
class Goals : public ::testing::Test {
  protected:
    void SetUp() override { KorvaniTest::ResetGameData(); }
    const G::GameParamsContainer& catalogue_ = KorvaniTest::Publish();
    KorvaniTest::RecordedGoalWindows goalWindows_;
    // A reference into goalWindows_, so it has to be declared after it: members are initialised in
    // declaration order.
    std::vector<int>& windows_ = goalWindows_.windows;
};

TEST_F(Goals, TableTextsRewardsAndPendingTexts) {
    const auto& goals = catalogue_.gameObjectives;
    ASSERT_EQ(goals.size(), 20u);
    // Indexed by goal number, so the order matters: the other tests name goals by the same index.
    // For example, goal 3 pays 200 and goal 9 pays 100.
    const int rewards[] = {200, 300,  75, 200, 100, 350, 50, 150, 75,  100,
                           200, 1000, 50, 35,  30,  35,  35, 400, 400, 50};
    for (std::size_t i = 0; i < 20; ++i) {
        EXPECT_EQ(goals[i]->reward, rewards[i]) << i;
    }
    EXPECT_EQ(goals[0]->getText(), "Have a friend of at least 5 stars");
    EXPECT_EQ(goals[6]->getText(), "Enter a friend's house");
    EXPECT_EQ(goals[17]->getText(), "Participate successfully to an outdoor event with 6 people");
    // An open goal shows either a count, as here, or "Not done", as goal 5 does below.
    EXPECT_EQ(goals[0]->getProgressionText(), "0/1");
    EXPECT_EQ(goals[5]->getProgressionText(), "Not done");
    EXPECT_EQ(goals[18]->getProgressionText(), "0/10");
}

// The reward itself can reach another goal. 420 + 200 for goal 3 gives 620, which is enough for
// goal 9, and its 100 gives 720. Goal 3 is recorded before goal 9, although the windows open the
// other way round.
TEST_F(Goals, MoneyChainFrom420) {
    GameData::money = 420;
    GeneralUtils::GameObjectiveIsAttained(3);
    EXPECT_EQ(GameData::money, 720);
    ASSERT_EQ(GameData::attainedGameObjectives.size(), 2u);
    EXPECT_EQ(GameData::attainedGameObjectives[0], catalogue_.gameObjectives[3]);
    EXPECT_EQ(GameData::attainedGameObjectives[1], catalogue_.gameObjectives[9]);
    // goal 9's window opens first, so goal 3's lies on top
    EXPECT_EQ(windows_, (std::vector<int>{9, 3}));
}

// 980 + 100 for goal 9 gives 1080, which reaches goal 10, and its 200 gives 1280. The window of
// the goal reached last opens first.
TEST_F(Goals, MoneyChainFrom980ReachesTenAsWell) {
    GameData::money = 980;
    GeneralUtils::GameObjectiveIsAttained(9);
    EXPECT_EQ(GameData::money, 1280);
    EXPECT_EQ(windows_, (std::vector<int>{10, 9}));
}

// Each payment is followed by the next money goal before the payer's own window opens: 17, then 9,
// 10 and 11, ending at 11400. Assigning money directly reaches nothing, so 9, 10 and 11 are still
// open at 9700.
TEST_F(Goals, BigRewardRunsTheWholeChain) {
    GameData::money = 9700;
    GeneralUtils::GameObjectiveIsAttained(17);  // +400 = 10100
    EXPECT_EQ(GameData::money, 10100 + 100 + 200 + 1000);
    EXPECT_EQ(windows_, (std::vector<int>{11, 10, 9, 17}));
}

// Goal 2 pays 75 on the starting 350. The resulting 425 stays below goal 9, which is why exactly
// one goal is recorded at the end.
TEST_F(Goals, SecondTimeChangesNothingAndShowsNothing) {
    GeneralUtils::GameObjectiveIsAttained(2);
    const int money = GameData::money;
    // Drops the window of the first call, so that anything found afterwards comes from the second.
    windows_.clear();
    GeneralUtils::GameObjectiveIsAttained(2);
    EXPECT_EQ(GameData::money, money);
    EXPECT_TRUE(windows_.empty());
    EXPECT_EQ(GameData::attainedGameObjectives.size(), 1u);
    EXPECT_TRUE(catalogue_.gameObjectives[2]->IsAttained());
    EXPECT_EQ(catalogue_.gameObjectives[2]->getProgressionText(), "");
}

// The payment and the record come before the window is opened. With the scene unloaded the call
// throws, yet the 50 for goal 19 is already added to 350 and the goal counts as attained.
TEST_F(Goals, WithoutAControllerTheGoalIsPaidAndTheMissingWindowIsAnError) {
    Engine::Runtime::Instance().scenes.Unload();
    EXPECT_THROW(GeneralUtils::GameObjectiveIsAttained(19), std::logic_error);
    EXPECT_EQ(GameData::money, 400);
    EXPECT_TRUE(catalogue_.gameObjectives[19]->IsAttained());
}

// 20 is the first index past the table, whose last goal is 19.
TEST_F(Goals, UnknownGoalIsAnError) {
    EXPECT_THROW(GeneralUtils::GameObjectiveIsAttained(20), std::out_of_range);
    EXPECT_THROW(GeneralUtils::GameObjectiveIsAttained(-1), std::out_of_range);
}

TEST_F(Goals, TenFriendsProgression) {
    for (int i = 0; i < 7; ++i) {
        // The progress of goal 18 is read from this statistic; no relation is added here.
        GameData::statistics.friendsObtained.push_back(
            catalogue_.NPCs[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(catalogue_.gameObjectives[18]->getProgressionText(), "7/10");
    // The call takes the caller's word and doesn't test the condition: seven friends are enough to
    // mark the goal attained. From then on its progress text is empty.
    GeneralUtils::GameObjectiveIsAttained(18);
    EXPECT_EQ(catalogue_.gameObjectives[18]->getProgressionText(), "");
}

// --- romance conditions ---

TEST_F(Goals, RomanceConditionTexts) {
    const auto& r = catalogue_.romanceObjectives;
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(r[0]->getText({3}), "Have a house with at least 16 pieces");
    // The order of the parameters is number of friends, then stars.
    EXPECT_EQ(r[1]->getText({3, 2}), "Have at least 3 friends of at least 2 star(s)");
    EXPECT_EQ(r[2]->getText({}), "Have already kissed someone");
    EXPECT_EQ(r[3]->getText({}), "Have already had a boyfriend/girlfriend");
    EXPECT_EQ(r[4]->getText({3}), "Have already organized 3 event(s)");
    EXPECT_EQ(r[5]->getText({2}), "Have successfully participated in at least 2 galant meal(s)");
    EXPECT_EQ(r[6]->getText({700}), "Have at least $700 in your bank account");
    EXPECT_THROW(r[1]->getText({3}),
                 std::invalid_argument);  // wrong parameter count, no out-of-range read
    EXPECT_THROW(r[2]->getText({1}), std::invalid_argument);
}

// The parameter is a house configuration, not a number of pieces: 3 stands for 16 pieces and 4 for
// 22. The house of configuration 2 has 9, so it meets {2} and falls short of the others.
TEST_F(Goals, HouseCondition) {
    const auto& house = catalogue_.romanceObjectives[0];
    EXPECT_TRUE(house->IsAttained({1}));                // every house
    GameData::playerHouse = catalogue_.GetNPCHouse2();  // configuration 2
    EXPECT_EQ(house->getProgressionText({3}), "9/16");
    EXPECT_TRUE(house->IsAttained({2}));
    EXPECT_EQ(house->getProgressionText({4}), "9/22");
}

TEST_F(Goals, EventAndMoneyAndStatisticsConditions) {
    const auto& r = catalogue_.romanceObjectives;
    GameData::statistics.nEventOrganized = 2;
    EXPECT_EQ(r[4]->getProgressionText({3}), "2/3");
    GameData::statistics.nEventOrganized = 3;
    EXPECT_TRUE(r[4]->IsAttained({3}));
    EXPECT_EQ(r[5]->getProgressionText({1}), "0/1");
    EXPECT_EQ(r[2]->getProgressionText({}), "0/1");
    GameData::statistics.peopleKissed.push_back(catalogue_.NPCs[0]);
    EXPECT_TRUE(r[2]->IsAttained({}));
    GameData::money = -20;
    // A negative balance is shown as it is, with the sign after the dollar.
    EXPECT_EQ(r[6]->getProgressionText({400}), "$-20/$400");
    GameData::money = 400;
    // Having exactly the demanded amount is enough.
    EXPECT_TRUE(r[6]->IsAttained({400}));
    EXPECT_EQ(r[1]->getProgressionText({2, 1}), "0/2");
}

// Saved parameters arrive as strings, and bad ones raise SaveFormatError, whereas getText above
// answers a wrong count with invalid_argument. The money amount must also be one the game can
// draw: 750 is no whole hundred and 1600 lies above the top.
TEST_F(Goals, ParameterReadersAndWriters) {
    const auto& r = catalogue_.romanceObjectives;
    EXPECT_EQ(r[1]->getParamsFromStr({"3", "2"}), (G::RomanceObjective::Params{3, 2}));
    EXPECT_EQ(r[1]->getStrFromParams({3, 2}), (std::vector<std::string>{"3", "2"}));
    EXPECT_EQ(r[6]->getParamsFromStr({"700"}), (G::RomanceObjective::Params{700}));
    EXPECT_TRUE(r[2]->getParamsFromStr({}).empty());
    EXPECT_TRUE(r[2]->getStrFromParams({}).empty());
    EXPECT_THROW(r[1]->getParamsFromStr({"3"}), G::SaveFormatError);
    EXPECT_THROW(r[2]->getParamsFromStr({"1"}), G::SaveFormatError);
    EXPECT_THROW(r[0]->getParamsFromStr({"5"}), G::SaveFormatError);
    EXPECT_THROW(r[6]->getParamsFromStr({"750"}), G::SaveFormatError);
    EXPECT_THROW(r[6]->getParamsFromStr({"1600"}), G::SaveFormatError);
    EXPECT_THROW(r[4]->getParamsFromStr({"x"}), G::SaveFormatError);
}

TEST_F(Goals, RandomDemandsAreThreeDifferentConditionsWithParametersInRange) {
    // The fixed seed makes each run draw the same demands.
    Engine::Random random(99);
    std::set<int> moneySeen;
    for (int round = 0; round < 2000; ++round) {
        const auto demands = GeneralUtils::GetRandomRomanceObjectives(random);
        ASSERT_EQ(demands.size(), 3u);
        // Compares addresses, so two demands on the same catalogue condition collapse into one
        // entry and the size check fails.
        std::set<const G::RomanceObjective*> distinct;
        for (const auto& d : demands) {
            distinct.insert(d.objective.get());
            const int index = catalogue_.IndexOf(d.objective.get());
            // the drawn parameters read back through the condition's own reader
            ASSERT_EQ(d.objective->getParamsFromStr(d.objective->getStrFromParams(d.parameters)),
                      d.parameters);
            if (index == 6) {
                moneySeen.insert(d.parameters[0]);
            }
            if (index == 1) {
                ASSERT_EQ(d.parameters.size(), 2u);
            }
            // The text is not compared; the call would throw if the number of parameters didn't
            // fit the condition.
            d.GetText();
        }
        ASSERT_EQ(distinct.size(), 3u);
    }
    // Steps of 100 from 400 to 1500 give (1500 - 400) / 100 + 1 = 12 amounts.
    EXPECT_EQ(moneySeen.size(), 12u);  // 400 to 1500, every one reachable
}

}  // namespace
