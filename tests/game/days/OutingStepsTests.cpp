// Where a running outing stands for the town: whom to pick up or drop, when the venue is paid and
// what the group costs there.
#include <gtest/gtest.h>

#include "General/OutingSteps.h"
#include "game/GameTestSupport.h"

namespace {

namespace G = Korvani::General;
using G::OutingSteps;

// Fixture that puts an outing straight into the shared scene parameters, with no scene or window.
// SetUp resets the game data before each test, since that state is static.
class Outing : public ::testing::Test {
  protected:
    void SetUp() override { KorvaniTest::ResetGameData(); }
    // Replaces the running outing with one at the given step whose guests are the first `guests`
    // NPCs of the catalogue, in that order.
    void Run(const char* type, int guests, int step) {
        std::vector<std::shared_ptr<const G::NPC>> people;
        for (int g = 0; g < guests; ++g)
            people.push_back(G::GameParams::gameParams->NPCs.at(static_cast<std::size_t>(g)));
        auto evt = std::make_shared<G::KVEvent>(type, std::move(people), G::KVDate(1, 19, 0));
        G::SceneParams::allScenes.occuringEvent = G::KVEventData{evt, step, 30};
    }
    // Turns "no guest" into an empty text, so that the table can hold plain names.
    static std::string Name(const std::shared_ptr<const G::NPC>& npc) {
        return npc ? npc->name : "";
    }
};

// With n guests, steps 1 to n pick them up, step n + 1 is the venue and steps n + 2 to 2n + 1 drop
// them. For three guests, step 5 drops the first and step 7 the last, and at step 8 nobody is
// left.
TEST_F(Outing, GuestsArePickedUpThenDroppedInTheirOrder) {
    struct Case {
        int step;
        const char* pickUp;
        const char* drop;
        bool venue;
    };
    // A restaurant outing with Liam, Noah and Oliver: seven steps.
    const Case cases[] = {{1, "Liam", "", false}, {3, "Oliver", "", false}, {4, "", "", true},
                          {5, "", "Liam", false}, {7, "", "Oliver", false}, {8, "", "", false}};
    for (const Case& c : cases) {
        Run(G::KVEvent::kRestaurant, 3, c.step);
        EXPECT_EQ(Name(OutingSteps::GuestToPickUp()), c.pickUp) << c.step;
        EXPECT_EQ(Name(OutingSteps::GuestToDrop()), c.drop) << c.step;
        EXPECT_EQ(OutingSteps::AtRestaurant(), c.venue) << c.step;
        EXPECT_FALSE(OutingSteps::AtEntertainmentVenue());
    }
    // The venue step moves with the number of guests: 2 for one guest, 3 for two. A party at home
    // has nobody to pick up, even at step 1.
    Run(G::KVEvent::kGalantMeal, 1, 2);
    EXPECT_TRUE(OutingSteps::AtRestaurant());
    Run(G::KVEvent::kEntertainment, 2, 3);
    EXPECT_TRUE(OutingSteps::AtEntertainmentVenue());
    Run(G::KVEvent::kInviteAtHome, 1, 1);
    EXPECT_EQ(OutingSteps::GuestToPickUp(), nullptr);
    // With no outing running the questions are still answered, with null and false.
    G::SceneParams::allScenes.occuringEvent.reset();
    EXPECT_EQ(OutingSteps::GuestToDrop(), nullptr);
    EXPECT_FALSE(OutingSteps::AtRestaurant());
}

// The restaurant adds the player to the guests given: 3 make 4 people and $80, and 6 make 7 and
// $140. The entertainment text shows the number it is given, 3 for $60.
TEST_F(Outing, TheGroupPaysForEveryoneAtTheVenue) {
    EXPECT_EQ(OutingSteps::EntertainmentButtonText(3), "Entertainment with 3 person(people) ($60)");
    EXPECT_EQ(OutingSteps::RestaurantButtonText(3), "Buy for 4 person(people) ($80)");
    EXPECT_EQ(OutingSteps::RestaurantPrice(6), 140);
}

}  // namespace
