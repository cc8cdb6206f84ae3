// A home party's guests in the player's house: they come in one by one while the party's second
// step runs, stand about and may be talked to, and leave one by one once its fourth step begins;
// the last to leave completes the party.
#include <algorithm>
#include <stdexcept>

#include "CharacterCust/CharacterModelLibrary.h"
#include "City/NPCBehaviour.h"
#include "General/AdditionalAspectsMgr.h"
#include "General/GameParams.h"
#include "General/GameParamsContainer.h"
#include "General/KVEvent.h"
#include "General/KVEventMgr.h"
#include "General/SceneParams.h"
#include "House/GuestWalker.h"
#include "House/HouseManager.h"
#include "engine/NavAgent.h"
#include "engine/Random.h"
#include "engine/Runtime.h"

namespace Korvani::House {

namespace {

using General::SceneParams;

// Both ends can be drawn, so the range 2 to 25 holds 24 different seconds, and a party of 25
// guests makes ChooseGuestSeconds throw.
constexpr std::int32_t kFirstSecond = 2;
constexpr std::int32_t kLastSecond = 25;
constexpr float kGuestSpeedShare = 0.7f;  // guests stroll, the player hurries

// Compares the pointers, so only the very same event object counts as running; with no event going
// on the answer is false. Both guest routines ask this on every pass, which ends them once the
// party is over or another event has taken its place.
bool IsRunning(const std::shared_ptr<General::KVEvent>& evt) {
    const auto& running = SceneParams::allScenes.occuringEvent;
    return running && running->evt == evt;
}

bool Contains(const std::vector<std::int32_t>& seconds, std::int32_t second) {
    return std::find(seconds.begin(), seconds.end(), second) != seconds.end();
}

}  // namespace

// Draws without putting back: a chosen second is erased from the candidates, so no two guests
// share one. The routines rely on this, because they handle a single guest per second. If index 3
// is drawn twice running, the first draw gives second 5 and the next gives 6. The result stays in
// drawing order, which is enough for callers that only test membership.
std::vector<std::int32_t> HouseManager::ChooseGuestSeconds(std::size_t nGuests,
                                                           Engine::Random& random) {
    std::vector<std::int32_t> candidates;
    for (std::int32_t s = kFirstSecond; s <= kLastSecond; ++s)
        candidates.push_back(s);
    if (nGuests > candidates.size())
        throw std::invalid_argument("a party has at most " + std::to_string(candidates.size()) +
                                    " guests to time");
    std::vector<std::int32_t> chosen;
    for (std::size_t g = 0; g < nGuests; ++g) {
        const int index = random.Range(0, static_cast<int>(candidates.size()) - 1);
        chosen.push_back(candidates[static_cast<std::size_t>(index)]);
        candidates.erase(candidates.begin() + index);
    }
    return chosen;
}

void HouseManager::StartInstantiatingGuests() {
    const auto& running = SceneParams::allScenes.occuringEvent;
    // Only the player's own house receives his party, and the guests come once.
    if (!running || !running->evt->IsHomeParty() || !IsPlayersOwnHouse() || guestsCor.IsValid())
        return;
    guestsCor = StartRoutine(InstantiateGuests(running->evt));
}

void HouseManager::StartRemovingGuests() {
    const auto& running = SceneParams::allScenes.occuringEvent;
    if (!running || !running->evt->IsHomeParty() || !IsPlayersOwnHouse())
        return;
    // Arrivals must stop first, or new guests could still come in while the others are leaving.
    // The same handle then holds the leaving routine, so calling this again stops that one and
    // starts it over with newly drawn seconds.
    StopRoutine(guestsCor);
    guestsCor = StartRoutine(RemoveGuests(running->evt));
}

// The event is taken by value so that the coroutine's own copy keeps it alive across the waits.
// With the drawn seconds 9 and 4, the first guest comes in at count 4 and the second at count 9,
// where the routine ends.
Engine::Routine HouseManager::InstantiateGuests(std::shared_ptr<General::KVEvent> evt) {
    if (evt->guests.empty())
        co_return;
    const std::vector<std::int32_t> seconds =
        ChooseGuestSeconds(evt->guests.size(), Engine::Runtime::Instance().random);
    std::int32_t nSeconds = 0;
    for (;;) {
        if (!IsRunning(evt))
            co_return;
        // While time is frozen the loop still wakes every second but the count stands still, so
        // arrivals are put off and none is skipped.
        if (!additionalAspects->timeFrozen) {
            if (Contains(seconds, nSeconds)) {
                // The number of guests already in is the index of the next one: with two inside,
                // the third has index 2.
                InstantiateGuest(*evt, guestsGO.size());
                if (guestsGO.size() >= evt->guests.size())
                    co_return;
            }
            ++nSeconds;
        }
        co_await Engine::WaitSeconds{1};
    }
}

// The index k picks both the guest from the event's list and his place in the house, so the house
// needs at least as many places as the party has guests.
void HouseManager::InstantiateGuest(const General::KVEvent& evt, std::size_t k) {
    if (k >= NPCsInstPoints.size())
        throw std::logic_error("the house has no place for party guest " + std::to_string(k + 1));
    const auto& people = General::GameParams::gameParams->NPCs;
    const auto found = std::find(people.begin(), people.end(), evt.guests.at(k));
    if (found == people.end())
        throw std::logic_error("a party guest is no townsperson of the catalogue");
    // CreateFigure is given the guest's position in the catalogue, which is the distance from the
    // first entry to the one found.
    City::NPCBehaviour& guest = City::NPCBehaviour::CreateFigure(
        *gameObject().GetScene(), static_cast<std::size_t>(found - people.begin()));
    Engine::GameObject& figure = guest.gameObject();
    const float heading = static_cast<float>(Engine::Runtime::Instance().random.Range(0, 359));
    // In by the door the player comes in by, then to the guest's own place.
    figure.transform.SetPosition({playerInstPoint.x, 0, playerInstPoint.y});
    auto& agent = figure.AddComponent<Engine::NavAgent>();
    agent.speed = agentValues.speed * kGuestSpeedShare;
    agent.angularSpeed = agentValues.angularSpeed;
    agent.stoppingDistance = agentValues.stoppingDistance;
    // The door is a point on the floor plan, so its y goes into the third coordinate and the
    // height is 0.
    agent.Warp({playerInstPoint.x, 0, playerInstPoint.y});
    figure.AddComponent<GuestWalker>().WalkTo(NPCsInstPoints[k], heading);
    // The click handler keeps references and looks both up when clicked, since the house or the
    // figure may be gone by then.
    Engine::Ref<HouseManager> self = Engine::RefTo(this);
    guest.clickAction = [self, ref = figure.GetRef()] {
        HouseManager* manager = self.Get();
        if (manager != nullptr && ref)
            manager->ClickedOnNPC(*ref);
    };
    guestsGO.push_back(figure.GetRef());
}

// Seconds are drawn for everyone invited, even if arrivals were cut short. With five invited and
// three inside, the third drawn second empties the house and completes the step; with nobody
// inside, the first one does.
Engine::Routine HouseManager::RemoveGuests(std::shared_ptr<General::KVEvent> evt) {
    const std::vector<std::int32_t> seconds =
        ChooseGuestSeconds(evt->guests.size(), Engine::Runtime::Instance().random);
    std::int32_t nSeconds = 0;
    for (;;) {
        if (!IsRunning(evt))
            co_return;
        if (!additionalAspects->timeFrozen) {
            if (Contains(seconds, nSeconds)) {
                RemoveFirstGuest();
                if (guestsGO.empty()) {
                    eventMgr->EventStepSuccessful();
                    co_return;
                }
            }
            ++nSeconds;
        }
        co_await Engine::WaitSeconds{1};
    }
}

// The guest's own figure is replaced by a fresh copy of the model, which walks to the door. The
// copy is not in guestsGO, so the step completes as the last guest sets off, without waiting for
// the walk to end.
void HouseManager::RemoveFirstGuest() {
    if (guestsGO.empty())
        return;
    // Copied, not bound by reference, because the erase on the next line would leave a reference
    // dangling. Erasing before the figure is looked up makes a guest whose figure has gone count
    // as removed too.
    const Engine::ObjectRef guest = guestsGO.front();
    guestsGO.erase(guestsGO.begin());
    Engine::GameObject* figure = guest.Get();
    if (figure == nullptr)
        return;
    const auto* townsperson = figure->GetComponent<City::NPCBehaviour>();
    const auto& models = General::GameParams::gameParams->characterModels;
    if (townsperson != nullptr && townsperson->theNPC && models) {
        Engine::GameObject& copy =
            models->Instantiate(townsperson->theNPC->prefab, *gameObject().GetScene());
        copy.name = "Leaving guest";
        copy.transform.SetPosition(figure->transform.Position());
        copy.transform.SetRotation(figure->transform.Rotation());
        auto& agent = copy.AddComponent<Engine::NavAgent>();
        agent.speed = agentValues.speed * kGuestSpeedShare;
        agent.angularSpeed = agentValues.angularSpeed;
        agent.stoppingDistance = agentValues.stoppingDistance;
        agent.Warp(figure->transform.Position());
        copy.AddComponent<GuestWalker>().Leave(playerInstPoint);
    }
    // Destroyed only now, since the copy has taken its position and rotation from this figure.
    Engine::Destroy(figure);
}

// Clears the house at once, with no walk to the door and without completing the party's step.
void HouseManager::DestroyGuests() {
    for (auto guest = guestsGO.rbegin(); guest != guestsGO.rend(); ++guest)
        Engine::Destroy(guest->Get());
    guestsGO.clear();
}

}  // namespace Korvani::House
