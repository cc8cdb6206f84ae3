// A home party's guests in the player's house: when they come, where they stand, tapping them,
// when they leave, and the last departure completing the party.
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "City/NPCBehaviour.h"
#include "General/InteractionMgr.h"
#include "House/GuestWalker.h"
#include "UI/InteractionPanel.h"
#include "engine/NavAgent.h"
#include "engine/Random.h"
#include "game/days/DaysFixture.h"

namespace {

using namespace DaysTest;
using G::GameData;
using G::KVDate;
using Korvani::House::HouseManager;

class HomePartyGuests : public DaysFixture {
  protected:
    void SetUp() override { G::SceneParams::allScenes.sleptOrWorkedOrDied = false; }
    std::string Instruction() {
        const Engine::Label* text = Events().instructionText.Get();
        return text ? text->text : "";
    }
    // A party of the first `n` townspeople, all friends, starting now at home.
    std::vector<std::shared_ptr<G::Relation>> Party(int n) {
        GameData::currDate = KVDate(2, 19, 0);
        std::vector<std::shared_ptr<G::Relation>> friends;
        std::vector<int> guests;
        for (int g = 0; g < n; ++g) {
            friends.push_back(Befriend(g, 1, 50));
            guests.push_back(g);
        }
        Plan(G::KVEvent::kInviteAtHome, guests, KVDate(2, 19, 0));
        return friends;
    }
    std::vector<std::string> GuestNames() {
        std::vector<std::string> names;
        for (const auto& guest : Manager().guestsGO)
            names.push_back(guest ? guest->name : "(gone)");
        return names;
    }
    // Seconds after now at which the guest count changes, for `seconds` seconds; the clock is
    // frozen over [frozenFrom, frozenTo).
    std::vector<int> CountChanges(int seconds, int frozenFrom = -1, int frozenTo = -1) {
        std::vector<int> changes;
        std::size_t count = Manager().guestsGO.size();
        for (int s = 1; s <= seconds; ++s) {
            Manager().additionalAspects->timeFrozen = s - 1 >= frozenFrom && s - 1 < frozenTo;
            Run(1);
            if (Manager().guestsGO.size() != count) {
                count = Manager().guestsGO.size();
                changes.push_back(s);
            }
        }
        Manager().additionalAspects->timeFrozen = false;
        return changes;
    }
    // Puts the party at the end of its fun: its fourth step begins within the second.
    void EndTheFun() {
        ASSERT_TRUE(Running());
        Running()->step = 3;
        Running()->minLeft = 1;
    }
};

TEST_F(HomePartyGuests, EveryGuestGetsADifferentSecondFromTwoToTwentyFive) {
    std::set<int> seen;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        Engine::Random random(seed);
        for (std::size_t n : {std::size_t{1}, std::size_t{6}, std::size_t{24}}) {
            const std::vector<std::int32_t> s = HouseManager::ChooseGuestSeconds(n, random);
            ASSERT_EQ(s.size(), n);
            EXPECT_EQ(std::set<std::int32_t>(s.begin(), s.end()).size(), n);
            for (std::int32_t second : s) {
                EXPECT_GE(second, 2);
                EXPECT_LE(second, 25);
                if (n == 1)
                    seen.insert(second);
            }
        }
    }
    EXPECT_EQ(seen.size(), 24u);  // a lone guest may come at any of them
    Engine::Random random(1);
    EXPECT_THROW(HouseManager::ChooseGuestSeconds(25, random), std::invalid_argument);
}

TEST_F(HomePartyGuests, SixGuestsComeInGuestOrderAtSixSecondsToTheirOwnPoints) {
    Party(6);
    Load();
    ASSERT_TRUE(Running());
    EXPECT_EQ(Running()->step, 2);
    const std::vector<int> arrivals = CountChanges(26);
    ASSERT_EQ(arrivals.size(), 6u);
    for (int s : arrivals) {
        EXPECT_GE(s, 2);
        EXPECT_LE(s, 25);
    }
    std::vector<std::string> expected;
    for (int g = 0; g < 6; ++g)
        expected.push_back(Npc(g)->name);
    EXPECT_EQ(GuestNames(), expected);
    Run(10);  // they walk in from the door
    for (std::size_t k = 0; k < 6; ++k) {
        const Engine::GameObject& guest = *Manager().guestsGO[k];
        const Engine::Vec3 at = guest.transform.Position();
        EXPECT_NEAR(at.x, Manager().NPCsInstPoints[k].x, 0.1f) << k;
        EXPECT_NEAR(at.z, Manager().NPCsInstPoints[k].y, 0.1f) << k;
        EXPECT_TRUE(guest.GetComponent<Korvani::House::GuestWalker>()->Arrived());
        EXPECT_EQ(guest.GetComponent<Korvani::City::NPCBehaviour>()->theNPC, Npc(int(k)));
    }
    // Re-entering the house does not bring them back.
    G::SceneParams::allScenes.sleptOrWorkedOrDied = false;
    Load();
    Run(30);
    EXPECT_TRUE(Manager().guestsGO.empty());
}

TEST_F(HomePartyGuests, FrozenSecondsDelayEveryLaterArrival) {
    Party(3);
    rt_.random.Seed(11);
    Load();
    const std::vector<int> free = CountChanges(26);
    ASSERT_EQ(free.size(), 3u);

    GameData::events.clear();
    GameData::relations.clear();
    Running().reset();
    Party(3);
    rt_.random.Seed(11);
    Load();
    // Frozen for ten seconds from the first second on.
    const std::vector<int> delayed = CountChanges(36, 1, 11);
    ASSERT_EQ(delayed.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        if (free[i] <= 1)
            EXPECT_EQ(delayed[i], free[i]);
        else
            EXPECT_EQ(delayed[i], free[i] + 10) << i;
    }
}

TEST_F(HomePartyGuests, TappingAGuestOpensTheirPanel) {
    Party(1);
    Load();
    CountChanges(26);
    ASSERT_EQ(Manager().guestsGO.size(), 1u);
    Manager().ClickedOnNPC(*Manager().guestsGO.front());
    ASSERT_TRUE(Manager().interactionMgr->PanelOpen());
    EXPECT_EQ(Manager().interactionMgr->panel->title->text, Npc(0)->name);
}

// A guest talked to on his way in stops for the talk, then goes on to his place.
TEST_F(HomePartyGuests, AGuestStopsToTalkOnHisWayIn) {
    Party(1);
    Load();
    for (int i = 0; i < 300 && Manager().guestsGO.empty(); ++i)
        Run(0.1);
    ASSERT_EQ(Manager().guestsGO.size(), 1u);
    Engine::GameObject& guest = *Manager().guestsGO.front();
    Manager().ClickedOnNPC(guest);
    Press("Long talk");
    Run(0.2);
    const Engine::Vec3 stopped = guest.transform.Position();
    Run(5);
    EXPECT_LT(Engine::Distance(guest.transform.Position(), stopped), 0.01f);
    EXPECT_FALSE(guest.GetComponent<Korvani::House::GuestWalker>()->Arrived());
    Run(15);
    const Engine::Vec2 place = Manager().NPCsInstPoints[0];
    EXPECT_NEAR(guest.transform.Position().x, place.x, 0.1f);
    EXPECT_NEAR(guest.transform.Position().z, place.y, 0.1f);
}

// From the start of the fourth step the guests leave, the first to come first, within 25
// seconds; the last to leave completes the party and everyone's friendship rises by 40.
TEST_F(HomePartyGuests, TheLastToLeaveCompletesTheParty) {
    auto friends = Party(2);
    Load();
    CountChanges(26);
    ASSERT_EQ(Manager().guestsGO.size(), 2u);
    // The first guest's panel is open when he goes: it goes with him.
    Manager().ClickedOnNPC(*Manager().guestsGO.front());
    ASSERT_TRUE(Manager().interactionMgr->PanelOpen());
    EndTheFun();
    Run(1);
    ASSERT_EQ(Running()->step, 4);
    EXPECT_EQ(Instruction(), "Wait for guests to leave");
    std::vector<std::vector<std::string>> present{GuestNames()};
    std::vector<int> departures;
    for (int s = 1; s <= 26 && Running(); ++s) {
        const std::size_t before = Manager().guestsGO.size();
        Run(1);
        if (Manager().guestsGO.size() != before) {
            departures.push_back(s);
            present.push_back(GuestNames());
        }
    }
    ASSERT_EQ(departures.size(), 2u);
    EXPECT_FALSE(Manager().interactionMgr->PanelOpen());
    EXPECT_LE(departures.back(), 26);
    EXPECT_EQ(present[1], (std::vector<std::string>{Npc(1)->name}));
    EXPECT_FALSE(Running());
    EXPECT_TRUE(GameData::events.empty());
    EXPECT_EQ(WindowsSaying(G::KVEventMgr::kCompletedText), 1);
    for (const auto& relation : friends)
        EXPECT_EQ(relation->friendLevel, 90);
    // The copies walking out by the door go by themselves.
    Run(Korvani::House::GuestWalker::kMaxLeavingSeconds + 1);
    EXPECT_EQ(rt_.scenes.Active()->Find("Leaving guest"), nullptr);
    EXPECT_EQ(rt_.scenes.Active()->Find(Npc(0)->name), nullptr);
}

// A guest who leaves while the player talks with him ends the talk without its effects.
TEST_F(HomePartyGuests, AGuestLeavingMidTalkEndsTheTalkCleanly) {
    auto friends = Party(1);
    Load();
    CountChanges(26);
    ASSERT_EQ(Manager().guestsGO.size(), 1u);
    Run(5);
    // A seed whose departure falls in the middle of a long talk (12 minutes) begun now.
    std::uint64_t seed = 1;
    for (;; ++seed) {
        Engine::Random random(seed);
        const std::int32_t second = HouseManager::ChooseGuestSeconds(1, random).front();
        if (second >= 8 && second <= 11)
            break;
    }
    Needs().social = 20;
    Manager().ClickedOnNPC(*Manager().guestsGO.front());
    Press("Long talk");
    rt_.random.Seed(seed);
    EndTheFun();
    for (int s = 0; s < 27 && Running(); ++s)
        Run(1);
    EXPECT_FALSE(Running());
    EXPECT_TRUE(Manager().guestsGO.empty());
    Run(1);
    EXPECT_TRUE(Manager().canClickOnFloor);
    EXPECT_TRUE(Manager().actionQueue.actionsList.empty());
    EXPECT_TRUE(Manager().PlayerAgent()->enabled);
    EXPECT_LT(Needs().social, 20.01f);       // the talk never finished
    EXPECT_EQ(friends[0]->friendLevel, 90);  // only the party's completion
}

TEST_F(HomePartyGuests, TheEventsEndTakesEveryGuestPresent) {
    Party(3);
    Load();
    CountChanges(26);
    ASSERT_EQ(Manager().guestsGO.size(), 3u);
    std::vector<Engine::ObjectRef> guests = Manager().guestsGO;
    Events().endEvtAction();
    Run(0.1);
    EXPECT_TRUE(Manager().guestsGO.empty());
    for (const auto& guest : guests)
        EXPECT_FALSE(guest);
}

}  // namespace
