#pragma once
#include <cstdint>
#include <string>

#include "General/Vector2Int.h"
#include "engine/ObjectRef.h"

namespace Korvani::HouseRepresentation {

// One furniture article placed in a house, as the layout text records it.
class HouseArticle {
  public:
    HouseArticle(Engine::ObjectRef gameObject, General::Vector2Int position, std::string rotation,
                 std::string details, std::int32_t id);

    Engine::ObjectRef gameObject;  // the article's object in the scene
    General::Vector2Int position;  // footprint corner with the smallest x and y
    std::string rotation;          // "0", "90", "180" or "270"
    std::string details;           // "no details", "empty" or a fridge's or stove's contents
    std::int32_t id;               // catalogue id
};

}  // namespace Korvani::HouseRepresentation
