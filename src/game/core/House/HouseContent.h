#pragma once
#include <memory>
#include <string>
#include <vector>

#include "House/HouseSceneValues.h"
#include "HouseBuilding/HBGrid.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"

namespace Korvani::HouseBuilding {
class HouseArticlePool;
}
namespace Korvani::HouseRepresentation {
class FloorMatPool;
}

namespace Korvani::House {

struct WallLook;

// The scene content of houses, read from content/house: the four configuration templates (floor
// pieces, then the walls), the furniture templates and their prices, the floor materials, the
// grid and the scene values. Loading checks every value and throws General::ContentError naming
// file, entry and fault.
class HouseContent {
  public:
    static constexpr std::int32_t kLastArticleId = 92;  // every id from 0 to this one exists
    static constexpr std::int32_t kLastFloorMatId = 13;

    std::vector<std::shared_ptr<const Engine::GameObject>> houseConfigurations;
    std::shared_ptr<const HouseBuilding::HouseArticlePool> articlePool;
    std::shared_ptr<const HouseRepresentation::FloorMatPool> floorMatPool;
    HouseBuilding::HBGrid grid;
    HouseSceneValues values;
    // First child: the book, posed for a reading figure at the template's origin.
    std::shared_ptr<const Engine::GameObject> readingTemplate;
    // The pixelation screen over a figure on the toilet, at its own offset from the figure.
    std::shared_ptr<const Engine::GameObject> toiletPixelation;

    static HouseContent Load(const std::string& contentDir);

    // Thumbnails "furniture:<id>" and "floor:<id>", and the configurations' top views
    // (HouseBuilding::ConfigurationTopView), in Engine::PictureLibrary::Shared().
    void RegisterPictures() const;
    static std::string FurniturePicture(std::int32_t id) {
        return "furniture:" + std::to_string(id);
    }
    static std::string FloorPicture(std::int32_t id) { return "floor:" + std::to_string(id); }

  private:
    void LoadFurniture(const std::string& dir);
    void LoadFloors(const std::string& dir);
    void LoadConfigurations(const std::string& dir, const WallLook& look);
    WallLook LoadScene(const std::string& dir);
};

}  // namespace Korvani::House
