#pragma once
#include <array>
#include <cstddef>

#include "City/NamedBuildings.h"

namespace Korvani::City {

// What each building with a use is, beside its shown name, and how the "Go to" menu lists it;
// in the order of kNamedBuildings, which is the menu's order.
enum class DestinationKind { GroceryStore, Restaurant, ClothingStore, Venue, CarShop };

struct CityDestination {
    DestinationKind kind;
    const char* menuLabel;
};

inline constexpr std::array<CityDestination, 11> kCityDestinations{{
    {DestinationKind::GroceryStore, "Simple Food (Grocery store)"},
    {DestinationKind::GroceryStore, "Product Value (Grocery store)"},
    {DestinationKind::GroceryStore, "Enjoy (Grocery store)"},
    {DestinationKind::Restaurant, "Burger Empire (Restaurant)"},
    {DestinationKind::Restaurant, "In Rice (Restaurant)"},
    {DestinationKind::Restaurant, "OpenSalad (Restaurant)"},
    {DestinationKind::ClothingStore, "Clothes Nation (Clothing store)"},
    {DestinationKind::Venue, "Bowling Club (Bowling)"},
    {DestinationKind::Venue, "MoviesNow (Cinema)"},
    {DestinationKind::Venue, "Macroplay (Video game lounge)"},
    {DestinationKind::CarShop, "Auto Machine (Car shop)"},
}};
static_assert(kCityDestinations.size() == kNamedBuildings.size(),
              "one destination for each building with a use");

// The "Go to" menu's labels of the player's house and of the list of townspeople's houses.
inline constexpr const char* kHomeLabel = "Home";
inline constexpr const char* kPeopleHousesLabel = "People houses";

}  // namespace Korvani::City
