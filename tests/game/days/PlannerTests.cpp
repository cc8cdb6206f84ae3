// The event planner: its day and time steps, the start it computes, every refusal, the guests it
// offers, and a plan kept.
#include <gtest/gtest.h>

#include "General/EventPlan.h"
#include "General/KVEvent.h"
#include "UI/NewEventWindow.h"
#include "engine/ui/ScrollRect.h"
#include "game/days/DaysFixture.h"

namespace {

namespace G = Korvani::General;
using G::EventPlan;
using G::GameData;
using G::KVDate;

// Fixture for the planner, with helpers to open it through the menus and to fill it in, and Make
// for plans that are checked without any window.
class Planner : public DaysTest::DaysFixture {
  protected:
    // The planner opened from the hub's events list.
    Korvani::UI::NewEventWindow& OpenPlanner() {
        Load();
        Press("Menu");
        Press("Events");
        Press("New Event");
        return Form();
    }
    // Searches all the open windows rather than taking the topmost, so the form is found even
    // below a chooser or a message.
    Korvani::UI::NewEventWindow& Form() {
        for (Korvani::UI::UIWindow* w : ui_.Windows()) {
            if (auto* form = w->gameObject().GetComponent<Korvani::UI::NewEventWindow>())
                return *form;
        }
        throw std::logic_error("no planner open");
    }
    // Needs the planner on top. Choosing a name also closes the chooser, so calls can follow one
    // another.
    void Invite(const std::string& name) {
        Press("Add guest");
        Press(name);
    }
    // Builds a plan with the first NPCs as guests and leaves the list of planned events alone.
    // Zero guests give the plan that is refused for having none.
    static std::shared_ptr<G::KVEvent> Make(const char* type, int guests, KVDate date) {
        std::vector<std::shared_ptr<const G::NPC>> people;
        for (int g = 0; g < guests; ++g)
            people.push_back(Npc(g));
        return std::make_shared<G::KVEvent>(type, std::move(people), date);
    }
};

// Both directions wrap at midnight: before 00:00 comes 23:30, and after 23:30 comes 00:00. Only
// the time of day is stepped, not the day.
TEST_F(Planner, TimeStepsByHalfHoursWithinTheDay) {
    struct Case {
        EventPlan::Time from, before, after;
    };
    const Case cases[] = {{{10, 30}, {10, 0}, {11, 0}},
                          {{10, 0}, {9, 30}, {10, 30}},
                          {{0, 0}, {23, 30}, {0, 30}},
                          {{23, 30}, {23, 0}, {0, 0}}};
    for (const Case& c : cases) {
        // The times are compared through their texts, which also makes a failure readable.
        EXPECT_EQ(EventPlan::TimeText(EventPlan::TimeBefore(c.from)),
                  EventPlan::TimeText(c.before));
        EXPECT_EQ(EventPlan::TimeText(EventPlan::TimeAfter(c.from)), EventPlan::TimeText(c.after));
    }
}

TEST_F(Planner, DaysRunFromTodayToSixDaysAhead) {
    const KVDate wednesday(3, 21, 0);
    // The list keeps the order Monday to Sunday and only replaces the present day's name by
    // "Today". Days before it in the list therefore mean next week.
    EXPECT_EQ(EventPlan::DayList(wednesday),
              (std::array<std::string, 7>{"Monday", "Tuesday", "Today", "Thursday", "Friday",
                                          "Saturday", "Sunday"}));
    EXPECT_EQ(EventPlan::DayAfter("Today", wednesday), "Thursday");
    EXPECT_EQ(EventPlan::DayBefore("Today", wednesday), "Tuesday");  // six days ahead
    EXPECT_EQ(EventPlan::DayAfter("Sunday", wednesday), "Monday");
    const EventPlan::Time at{19, 30};
    // 19:30 is already past at 21:00, yet the start stays on day 3 and does not move to another
    // week. Turning down such a start is left to Refusal.
    EXPECT_TRUE(EventPlan::StartDate("Today", at, wednesday).EqualsDate(KVDate(3, 19, 30)));
    EXPECT_TRUE(EventPlan::StartDate("Thursday", at, wednesday).EqualsDate(KVDate(4, 19, 30)));
    // Tuesday comes just before Wednesday in the list but lies six days ahead: 3 + 6 = 9.
    EXPECT_TRUE(EventPlan::StartDate("Tuesday", at, wednesday).EqualsDate(KVDate(9, 19, 30)));
    EXPECT_EQ(EventPlan::StartDate("Monday", at, wednesday).dayOfWek, "Monday");
}

TEST_F(Planner, EveryRefusalHasItsReason) {
    const KVDate now(3, 21, 0);
    // A restaurant with two guests on day 3 from 09:00 to 11:30: nothing else until 12:00.
    const std::vector<std::shared_ptr<G::KVEvent>> planned{
        Make(G::KVEvent::kRestaurant, 2, KVDate(3, 9, 0))};
    struct Case {
        std::shared_ptr<G::KVEvent> plan;
        KVDate now;
        const char* refusal;
    };
    // An empty text means the plan is accepted. The cases about conflicts use an earlier present,
    // day 2 at 08:00, so that the two hours' notice is met and cannot hide the result. The half
    // hour after an event counts up to and including its last moment: 11:30 + 30 minutes is 12:00,
    // so a start at 12:00 conflicts and one at 12:30 does not. It holds the other way too: a party
    // from 02:30 ends at 08:00 and is clear at 08:30, while one from 03:00 is clear only at 09:00,
    // when the restaurant starts.
    const Case cases[] = {
        {Make(G::KVEvent::kRestaurant, 0, KVDate(4, 12, 0)), now, EventPlan::kNoGuest},
        {Make(G::KVEvent::kRestaurant, 1, KVDate(3, 23, 0)), now, ""},  // exactly 2 h ahead
        {Make(G::KVEvent::kRestaurant, 1, KVDate(3, 22, 30)), now, EventPlan::kTooSoon},
        {Make(G::KVEvent::kRestaurant, 1, KVDate(3, 0, 0)), now, EventPlan::kTooSoon},
        {Make(G::KVEvent::kRestaurant, 1, KVDate(3, 12, 0)), KVDate(2, 8, 0), EventPlan::kConflict},
        {Make(G::KVEvent::kRestaurant, 1, KVDate(3, 12, 30)), KVDate(2, 8, 0), ""},
        {Make(G::KVEvent::kRestaurant, 1, KVDate(3, 7, 0)), KVDate(2, 8, 0), EventPlan::kConflict},
        {Make(G::KVEvent::kInviteAtHome, 1, KVDate(3, 2, 30)), KVDate(2, 8, 0), ""},
        {Make(G::KVEvent::kInviteAtHome, 1, KVDate(3, 3, 0)), KVDate(2, 8, 0),
         EventPlan::kConflict},  // 330 minutes, ending at 08:30, and half an hour after
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EventPlan::Refusal(*c.plan, c.now, planned), c.refusal)
            << c.plan->eventType << " " << c.plan->date.ToSavedString();
    }
}

TEST_F(Planner, OnlyFriendsNotYetInvitedAreOfferedAndSixAtMost) {
    // Ten relations are made, but the enemy must be missing from the chooser, which leaves nine
    // names.
    for (int i = 0; i < 10; ++i)
        Befriend(i, i == 2 ? -1 : 0);  // Oliver is an enemy
    Korvani::UI::NewEventWindow& form = OpenPlanner();
    EXPECT_FALSE(form.removeGuestButton->interactable);
    Press("Add guest");
    EXPECT_EQ(TopText(), "Only friends can be guests");
    EXPECT_EQ(TopButtons(), (std::vector<std::string>{"Liam", "Noah", "Elijah", "James", "William",
                                                      "Benjamin", "Lucas", "Henry", "Theodore"}));
    Press("Noah");
    EXPECT_EQ(form.guestsText->text, "Noah");
    EXPECT_TRUE(form.removeGuestButton->interactable);
    Press("Add guest");
    EXPECT_EQ(TopButtons().front(), "Liam");
    EXPECT_EQ(TopButtons().at(1), "Elijah");  // Noah is invited already
    // Closing the chooser without a choice invites nobody. The list of guests below still starts
    // with Noah, followed by the five added next.
    CloseTop();
    for (const char* name : {"Liam", "Elijah", "James", "William", "Benjamin"})
        Invite(name);
    EXPECT_EQ(form.guestsText->text, "Noah, Liam, Elijah, James, William, Benjamin");
    // With six guests the button brings the message instead of the chooser.
    Press("Add guest");
    EXPECT_EQ(TopText(), EventPlan::kTooManyGuests);
    Press("Ok");
    Press("Remove guest");
    EXPECT_EQ(TopText(), "Remove guest");
    // Removing a guest from the middle keeps the others in the order they were invited.
    Press("Elijah");
    EXPECT_EQ(form.guestsText->text, "Noah, Liam, James, William, Benjamin");
    // Removing the rest one by one shows that the button is disabled again once the list is empty.
    for (const char* name : {"Noah", "Liam", "James", "William", "Benjamin"}) {
        Press("Remove guest");
        Press(name);
    }
    EXPECT_EQ(form.guestsText->text, "");
    EXPECT_FALSE(form.removeGuestButton->interactable);
}

TEST_F(Planner, TheWholeTownOfFriendsScrollsInTheGuestChooser) {
    for (int i = 0; i < 50; ++i)
        Befriend(i, 1);
    OpenPlanner();
    Press("Add guest");
    // Frames are run first, so that the list has been laid out before it is asked whether it can
    // scroll.
    ui_.Frames();
    const Korvani::UI::UIWindow& chooser = *ui_.Windows().front();
    const auto* list = chooser.gameObject().GetComponentInChildren<Engine::ScrollRect>();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->CanScroll());
    // Every friend has a button, including those outside the visible part of the list.
    EXPECT_EQ(TopButtons().size(), 50u);
}

TEST_F(Planner, ARefusedPlanStaysAsItWasToBeCorrected) {
    Befriend(0, 1);
    GameData::currDate = KVDate(1, 21, 0);
    Korvani::UI::NewEventWindow& form = OpenPlanner();
    // The untouched form stands at "Today", 00:00, which is also too soon. The missing guest is
    // reported first, and the time only once Liam is invited.
    Press("Confirm");
    EXPECT_EQ(TopText(), EventPlan::kNoGuest);
    Press("Ok");
    Invite("Liam");
    Press("Confirm");  // "Today" at 00:00 lies in the past
    EXPECT_EQ(TopText(), EventPlan::kTooSoon);
    Press("Ok");
    // Both messages were closed without reopening the planner, so the same form must still hold
    // the guest and the day. Nothing was added to the events or their count.
    EXPECT_EQ(form.guestsText->text, "Liam");
    EXPECT_EQ(form.eventDay->text, "Today");
    EXPECT_TRUE(GameData::events.empty());
    EXPECT_EQ(GameData::statistics.nEventOrganized, 0);
}

// Goes through the planner from the choice of type to the kept event, then checks what keeping it
// sets off: the count, two goals with their rewards and a fresh list.
TEST_F(Planner, AKeptPlanJoinsTheEventsCountsAndReachesItsGoals) {
    Befriend(0, 1);
    GameData::money = 100;
    GameData::currDate = KVDate(1, 9, 0);
    Korvani::UI::NewEventWindow& form = OpenPlanner();
    Press("Change");
    EXPECT_EQ(TopButtons(), (std::vector<std::string>{"Restaurant", "Entertainment", "Home party",
                                                      "Galant meal"}));
    Press("Galant meal");
    EXPECT_EQ(form.eventType->text, "Galant meal");
    Invite("Liam");
    Press(">");  // tomorrow
    EXPECT_EQ(form.eventDay->text, "Tuesday");
    for (int i = 0; i < 3; ++i)
        ui_.Click(*form.leftTime);  // 00:00 -> 23:30 -> 23:00 -> 22:30
    EXPECT_EQ(form.eventTime->text, "22:30");
    Press("Confirm");
    // Stops the test if nothing was kept, because the first event is read right after.
    ASSERT_EQ(GameData::events.size(), 1u);
    const G::KVEvent& evt = *GameData::events.front();
    EXPECT_EQ(evt.eventType, G::KVEvent::kGalantMeal);
    // "Tuesday" chosen on day 1, a Monday, becomes day 2.
    EXPECT_EQ(evt.date.ToSavedString(), "2:22:30");
    EXPECT_EQ(GameData::statistics.nEventOrganized, 1);
    EXPECT_TRUE(Attained(4));
    EXPECT_TRUE(Attained(7));
    // The $100 at the start plus the rewards of the two goals, 100 + 100 + 150.
    EXPECT_EQ(GameData::money, 350);  // $100 and $150
    // The events list opens afresh above the goal windows, with the new event.
    EXPECT_EQ(TopText(), "Events List");
    EXPECT_EQ(TopButtons(),
              (std::vector<std::string>{"New Event", "Galant meal with Liam on Tuesday at 22:30"}));
}

}  // namespace
