#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "General/Vector2Int.h"
#include "HouseBuilding/HBGrid.h"
#include "HouseRepresentation/HouseArticle.h"
#include "engine/GameObject.h"

namespace Korvani::HouseBuilding {
class HouseArticlePool;
}

namespace Korvani::HouseRepresentation {

class FloorMatPool;

// A built house in the scene, made from and written back to its layout text:
//   conf;mat1;...;matN;id_x,y_rotation_details;...
// The configuration template's children are its N floor pieces, then the walls as the last child.
class HouseRepresenter : public Engine::ComponentOf<HouseRepresenter> {
  public:
    // set in the scene
    std::vector<std::shared_ptr<const Engine::GameObject>> houseConfigurations;  // conf - 1
    std::shared_ptr<const HouseBuilding::HouseArticlePool> articlePool;
    HouseBuilding::HBGrid grid;
    std::shared_ptr<const FloorMatPool> floorMatPool;

    // the current house
    Engine::ObjectRef floorsAndWalls;
    std::vector<std::shared_ptr<HouseArticle>> houseArticles;  // layout order
    std::vector<std::int32_t> floorsMats;                      // per floor piece
    std::int32_t houseConf = 0;                                // 1-based

    // Builds the house of a layout text. The whole text is checked before anything is built
    // (HouseLayout): on HouseLayoutError (naming the field) the scene and the current house are
    // left as they were.
    void CreateHouse(const std::string& houseContentStr);
    // The current house as a layout text; details are copied as they stand.
    std::string SavePlayerHouse() const;
    // Appends a record for an object already placed in the scene: "empty" details for a stove
    // or a fridge, "no details" otherwise.
    void AddArticle(Engine::GameObject& articleGO, General::Vector2Int pos, std::string rot,
                    std::int32_t id);
    // The material recorded for one of the current floor pieces; std::invalid_argument for any
    // other object.
    std::int32_t GetIdMatOfFloor(const Engine::GameObject& floor) const;
    // Positions and turns a freshly instantiated article from its record.
    void InitializeArticle(HouseArticle& article) const;

    std::size_t FloorCount() const;
    Engine::GameObject& FloorPiece(std::size_t index) const;
    Engine::GameObject& Walls() const;
};

}  // namespace Korvani::HouseRepresentation
