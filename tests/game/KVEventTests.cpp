// The event record's shape, steps, instructions and titles.
#include <gtest/gtest.h>

#include "GameTestSupport.h"

namespace {

namespace G = Korvani::General;
using G::GameData;
using G::KVDate;
using G::KVEvent;

// The events here are built directly and never added to GameData; the reset matters for the
// current date, which the timetable and the descriptions read.
class Events : public ::testing::Test {
  protected:
    void SetUp() override { KorvaniTest::ResetGameData(); }
    // Turns catalogue indices into guests in the given order, which is also the order of the
    // pick-ups. An index outside the catalogue throws in at() instead of giving a bad guest.
    KVEvent Make(const char* type, std::vector<int> guests, KVDate date = KVDate(2, 19, 0)) {
        std::vector<std::shared_ptr<const G::NPC>> people;
        for (int g : guests) {
            people.push_back(c_.NPCs.at(static_cast<std::size_t>(g)));
        }
        return KVEvent(type, std::move(people), date);
    }
    const G::GameParamsContainer& c_ = KorvaniTest::Publish();
};

// Going out takes one step to pick up each guest, one at the venue and one to drop each guest: 2 *
// 2 + 1 = 5 steps of 30 minutes, so 150 in all. Guests are dropped in the order in which they were
// picked up.
TEST_F(Events, RestaurantWithTwoGuests) {
    const KVEvent e = Make("restaurant", {3, 17});
    EXPECT_EQ(e.GetNSteps(), 5);
    EXPECT_EQ(e.GetEventDuration(), 150);
    EXPECT_EQ(e.GetInstruction(1), "Pick up Elijah at his/her house");
    EXPECT_EQ(e.GetInstruction(2), "Pick up Mason at his/her house");
    EXPECT_EQ(e.GetInstruction(3), "Go to a restaurant");
    EXPECT_EQ(e.GetInstruction(4), "Drop Elijah at his/her house");
    EXPECT_EQ(e.GetInstruction(5), "Drop Mason at his/her house");
    // Steps count from 1, so both 0 and the number after the last step are errors.
    EXPECT_THROW(e.GetInstruction(6), std::out_of_range);
    EXPECT_THROW(e.GetInstruction(0), std::out_of_range);
    for (int s = 1; s <= 5; ++s) {
        EXPECT_EQ(e.GetStepDuration(s), 30);
    }
    // 19:00 plus 150 minutes.
    EXPECT_TRUE(e.GetEndDate().EqualsDate(KVDate(2, 21, 30)));
    EXPECT_EQ(e.GetTitle(), "Restaurant");
}

// A party has four steps whatever the number of guests. The lengths differ here: 30 + 30 + 240 +
// 30 = 330 minutes.
TEST_F(Events, HomeParty) {
    const KVEvent e = Make("inviteAtHome", {1, 2, 3});
    EXPECT_EQ(e.GetNSteps(), 4);
    EXPECT_EQ(e.GetEventDuration(), 330);
    const int lengths[] = {30, 30, 240, 30};
    for (int s = 1; s <= 4; ++s) {
        EXPECT_EQ(e.GetStepDuration(s), lengths[s - 1]);
    }
    EXPECT_EQ(e.GetInstruction(1), "Go home");
    EXPECT_EQ(e.GetInstruction(2), "Wait for the guests to arrive");
    EXPECT_EQ(e.GetInstruction(3), "Have fun!");
    EXPECT_EQ(e.GetInstruction(4), "Wait for guests to leave");
    // Unlike the outings, a party gives its last instruction for a step beyond the end and doesn't
    // throw.
    EXPECT_EQ(e.GetInstruction(9), "Wait for guests to leave");
    EXPECT_EQ(e.GetTitle(), "Home party");
}

TEST_F(Events, EntertainmentVenueAndTitles) {
    // With one guest, step 1 is the pick-up and step 2 the venue.
    EXPECT_EQ(Make("entertainment", {0}).GetInstruction(2), "Go to an entertainment center");
    EXPECT_EQ(Make("galantMeal", {0}).GetInstruction(2), "Go to a restaurant");
    EXPECT_EQ(Make("entertainment", {0}).GetTitle(), "Entertainment");
    EXPECT_EQ(Make("galantMeal", {0}).GetTitle(), "Galant meal");
    const KVEvent six = Make("entertainment", {0, 1, 2, 3, 4, 5});
    // Six pick-ups, the venue as step 7 and six drops make 13 steps, or 390 minutes.
    EXPECT_EQ(six.GetNSteps(), 13);
    EXPECT_EQ(six.GetEventDuration(), 390);
    EXPECT_EQ(six.GetInstruction(13), "Drop William at his/her house");  // guest 6
}

TEST_F(Events, TimetableAndDescription) {
    const KVEvent e = Make("restaurant", {3, 17}, KVDate(2, 19, 0));
    GameData::currDate = KVDate(2, 18, 59);
    EXPECT_FALSE(e.HasStarted());
    // 20 minutes in is still within the first 30, so step 1; at exactly 30 the next step begins.
    GameData::currDate = KVDate(2, 19, 20);
    EXPECT_TRUE(e.HasStarted());
    EXPECT_EQ(e.GetStepFromCurrTime(), 1);
    GameData::currDate = KVDate(2, 19, 30);
    EXPECT_EQ(e.GetStepFromCurrTime(), 2);
    // The end is exclusive: at 21:30 the event has passed and there is no current step to return.
    GameData::currDate = KVDate(2, 21, 30);
    EXPECT_TRUE(e.TimeEvtPassed());
    EXPECT_THROW(e.GetStepFromCurrTime(), std::logic_error);
    GameData::currDate = KVDate(2, 8, 0);
    EXPECT_EQ(e.GetDescription(), "Restaurant with Elijah and 1 other person  today at 19:00");
    // The day before the event, so the text names the weekday; on the day itself it says "today".
    GameData::currDate = KVDate(1, 8, 0);
    EXPECT_EQ(e.GetDescription(), "Restaurant with Elijah and 1 other person  on Tuesday at 19:00");
    EXPECT_EQ(Make("galantMeal", {5}, KVDate(1, 9, 5)).GetDescription(),
              "Galant meal with William today at 09:05");
    EXPECT_EQ(Make("inviteAtHome", {5, 6, 7}, KVDate(1, 9, 5)).GetDescription(),
              "Home party with William and 2 other people today at 09:05");
    const KVEvent party = Make("inviteAtHome", {1}, KVDate(3, 10, 0));
    GameData::currDate = KVDate(3, 11, 0);
    // 60 minutes after the start the two steps of 30 are over, so the long third one begins.
    EXPECT_EQ(party.GetStepFromCurrTime(), 3);
    GameData::currDate = KVDate(3, 15, 0);
    // 30 + 30 + 240 = 300 minutes, so the fourth step begins at 15:00.
    EXPECT_EQ(party.GetStepFromCurrTime(), 4);
}

}  // namespace
