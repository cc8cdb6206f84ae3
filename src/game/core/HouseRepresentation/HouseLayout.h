#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "General/Vector2Int.h"
#include "engine/GameObject.h"

namespace Korvani::HouseBuilding {
class HouseArticlePool;
}

namespace Korvani::HouseRepresentation {

class FloorMatPool;

// A house layout text read and checked against the house content, without building anything:
//   conf;mat1;...;matN;id_x,y_rotation_details;...
// where N is the number of floor pieces of configuration conf (its template's children but the
// last, the walls). The house representation builds from it; content loading checks the
// catalogue's fixed layouts with it before any of them can be written into a saved game.
class HouseLayout {
  public:
    struct Article {
        std::int32_t id = 0;
        General::Vector2Int cell;
        std::string rotation;
        std::string details;
    };

    std::int32_t conf = 0;                 // 1-based
    std::vector<std::int32_t> floorsMats;  // per floor piece
    std::vector<Article> articles;         // layout order

    // The whole text checked; HouseLayoutError names the field at fault.
    static HouseLayout Read(
        const std::string& text,
        const std::vector<std::shared_ptr<const Engine::GameObject>>& configurations,
        const HouseBuilding::HouseArticlePool& articlePool, const FloorMatPool& floorMatPool);

    // The configuration template of `conf`; HouseLayoutError when there is none.
    static const Engine::GameObject& Configuration(
        const std::vector<std::shared_ptr<const Engine::GameObject>>& configurations,
        std::int32_t conf);

    // A fridge holds food article ids joined by "!", a stove one id, "empty" when nothing is
    // there; each id must be below `foodArticles` (an index into the catalogue's food). Any
    // other article's details are free. `index` is the article's place in the layout.
    static void CheckStoredFood(std::int32_t id, const std::string& details, std::size_t index,
                                std::size_t foodArticles);
};

}  // namespace Korvani::HouseRepresentation
