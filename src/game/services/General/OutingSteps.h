#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "General/NPC.h"

namespace Korvani::General {

// Where the running outing stands, for the town's buildings: an outing with G guests picks them
// up at their houses (steps 1 to G), is paid for at a venue (step G + 1) and drops them off in the
// same order (steps G + 2 to 2G + 1). A home party, or no event, stands nowhere here.
class OutingSteps {
  public:
    // The guest to pick up now (guest s at step s), or null.
    static std::shared_ptr<const NPC> GuestToPickUp();
    // The guest to drop off now (guest s - G - 1 at step s), or null.
    static std::shared_ptr<const NPC> GuestToDrop();
    // An "entertainment" outing at its venue step; a "restaurant" or "galantMeal" one.
    static bool AtEntertainmentVenue();
    static bool AtRestaurant();

    // The group paid for at an entertainment venue: the guests, $15 each and $15 more.
    static std::int32_t EntertainmentPersons(std::int32_t guests) { return guests; }
    static std::int32_t EntertainmentPrice(std::int32_t guests) { return 15 * guests + 15; }
    // "Entertainment with 3 person(people) ($60)"
    static std::string EntertainmentButtonText(std::int32_t guests);
    // The group paid for at a restaurant: the guests and the player, $20 each.
    static std::int32_t RestaurantPersons(std::int32_t guests) { return guests + 1; }
    static std::int32_t RestaurantPrice(std::int32_t guests) { return 20 * guests + 20; }
    // "Buy for 4 person(people) ($80)"
    static std::string RestaurantButtonText(std::int32_t guests);
};

}  // namespace Korvani::General
