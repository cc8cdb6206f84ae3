/*
 * Answers each question afresh from the event in SceneParams and its step counter. It keeps no
 * state and never advances the step. RunningOuting filters out home parties and missing events,
 * and the other methods compare the step with ranges derived from the guest count.
 */
#include "General/OutingSteps.h"

#include "General/KVEvent.h"
#include "General/SceneParams.h"

namespace Korvani::General {

namespace {

// The running outing and its step, or null.
const KVEventData* RunningOuting() {
    const auto& running = SceneParams::allScenes.occuringEvent;
    if (!running || !running->evt || running->evt->IsHomeParty())
        return nullptr;
    return &*running;
}

std::int32_t GuestCount(const KVEventData& running) {
    return static_cast<std::int32_t>(running.evt->guests.size());
}

bool AtVenueOf(const char* type, const char* otherType) {
    const KVEventData* running = RunningOuting();
    // The venue step follows the last pick-up: step 4 with three guests, step 1 with none.
    if (running == nullptr || running->step != GuestCount(*running) + 1)
        return false;
    const std::string& kind = running->evt->eventType;
    return kind == type || (otherType != nullptr && kind == otherType);
}

}  // namespace

std::shared_ptr<const NPC> OutingSteps::GuestToPickUp() {
    const KVEventData* running = RunningOuting();
    if (running == nullptr || running->step < 1 || running->step > GuestCount(*running))
        return nullptr;
    // Steps count from 1 and guests from 0, so step 1 is guests[0]; the range check above keeps
    // the index valid.
    return running->evt->guests[static_cast<std::size_t>(running->step - 1)];
}

std::shared_ptr<const NPC> OutingSteps::GuestToDrop() {
    const KVEventData* running = RunningOuting();
    if (running == nullptr)
        return nullptr;
    const std::int32_t g = GuestCount(*running);
    // With three guests this accepts steps 5 to 7, which become indices 0 to 2 below. With no
    // guests the range is empty, so the result is null.
    if (running->step < g + 2 || running->step > 2 * g + 1)
        return nullptr;
    return running->evt->guests[static_cast<std::size_t>(running->step - g - 2)];
}

bool OutingSteps::AtEntertainmentVenue() {
    return AtVenueOf(KVEvent::kEntertainment, nullptr);
}

bool OutingSteps::AtRestaurant() {
    return AtVenueOf(KVEvent::kRestaurant, KVEvent::kGalantMeal);
}

std::string OutingSteps::EntertainmentButtonText(std::int32_t guests) {
    return "Entertainment with " + std::to_string(EntertainmentPersons(guests)) +
           " person(people) ($" + std::to_string(EntertainmentPrice(guests)) + ")";
}

std::string OutingSteps::RestaurantButtonText(std::int32_t guests) {
    return "Buy for " + std::to_string(RestaurantPersons(guests)) + " person(people) ($" +
           std::to_string(RestaurantPrice(guests)) + ")";
}

}  // namespace Korvani::General
