// What the house is heard doing: its ambient loop, the door on the way out, the illness, a goal.
#include <gtest/gtest.h>

#include "General/GeneralUtils.h"
#include "engine/SilentSound.h"
#include "game/house/HouseSceneFixture.h"

namespace {

namespace G = Korvani::General;

class HouseSoundTest : public HouseTest::HouseSceneFixture {
  protected:
    const Engine::SilentSound& Heard() const {
        return dynamic_cast<const Engine::SilentSound&>(rt_.Sound());
    }
};

TEST_F(HouseSoundTest, TheHouseHasItsAmbientLoopAndGettingOutSoundsTheDoor) {
    Load();
    ui_.Frames(1);
    EXPECT_EQ(Heard().Ambient(), Engine::Sounds::kAmbientHouse);
    ASSERT_TRUE(ui_.ClickLabelled("Get out"));
    EXPECT_EQ(Heard().PlayCount(Engine::Sounds::kDoor), 1);
}

TEST_F(HouseSoundTest, FallingIllAndReachingAGoalAreHeard) {
    Needs().toilet = 0.05f;
    Load();
    G::GeneralUtils::GameObjectiveIsAttained(14);
    EXPECT_EQ(Heard().PlayCount(Engine::Sounds::kGoal), 1);
    Run(1.2);
    EXPECT_EQ(Heard().PlayCount(Engine::Sounds::kIllness), 1);
}

}  // namespace
