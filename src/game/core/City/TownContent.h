#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "City/TownBuilding.h"
#include "City/TownDecoration.h"
#include "City/TownFiles.h"
#include "City/TownModelReader.h"
#include "City/TownRoadNode.h"
#include "City/TownSceneValues.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"

namespace Korvani::General {
class GameParamsContainer;
}

namespace Korvani::City {

// The town, read from content/town: its roads, buildings, decorations and scene values, the car
// models and the food pictures' models. Loading checks every value and rule and throws
// General::ContentError naming file, entry and fault: the roads are linked both ways, connected,
// cross only at nodes and make at least 25 segments; every building with a use is there once,
// with one house per townsperson; everything stands inside the town, every building beside a
// road with its lot off the streets and off the other lots.
class TownContent {
  public:
    static constexpr std::size_t kMinSegments = 25;  // one for each townsperson in the streets
    static constexpr float kMaxSetback = 30;         // from a building's middle to its road

    std::vector<TownRoadNode> nodes;  // in the town's order, which the search follows
    TownSceneValues values;
    TownBuilding playerHouse;
    std::vector<TownBuilding> namedBuildings;  // in the order of kNamedBuildings
    std::vector<TownBuilding> NPCsHouses;      // index i: the house of townsperson i
    std::vector<TownBuilding> otherBuilding;   // buildings without a use
    std::vector<TownDecoration> decorations;   // trees, benches, parked cars ...
    // Lawns, squares, car parks: flat parts in world space, under the roads' height.
    std::vector<Engine::MeshPart> groundAreas;
    std::shared_ptr<const Engine::GameObject> streetLamp;  // set along every road
    // By the catalogue's car model id ("car_sedan"): the body as the root's mesh, the wheels as
    // children "Wheel FL", "Wheel FR", "Wheel RL", "Wheel RR" that can turn; front is +z.
    std::map<std::string, std::shared_ptr<const Engine::GameObject>> carModels;
    std::map<std::string, std::vector<Engine::MeshPart>> foodModels;  // by picture id

    // The building of kNamedBuildings with that field; std::out_of_range for any other.
    const TownBuilding& Named(std::string_view field) const;

    static TownContent Load(const std::string& contentDir);
    static TownContent Read(const TownFiles& files);

    // Registers the thumbnails of the catalogue's cars and food articles (under their thumbnail
    // ids) in Engine::PictureLibrary::Shared(); a car or an article without a model here is a
    // ContentError, and then nothing is registered.
    void RegisterPictures(const General::GameParamsContainer& catalogue) const;

  private:
    struct SignStyle {
        float height = 8;
        float fontSize = 30;
        Engine::Color color = Engine::Color::White();
        Engine::Color background = Engine::Color::Rgb(30, 36, 52, 170);
    };
    struct BuildingModel {
        std::vector<TownModelPart> parts;
        bool hasSign = false;
        SignStyle sign;
    };
    using BuildingModels = std::map<std::string, BuildingModel>;
    using Palettes = std::map<std::string, TownPalette>;
    struct CarModel {
        std::vector<TownModelPart> body;
        TownPalette palette;  // its own colours
        float wheelRadius = 0.35f, wheelWidth = 0.25f, track = 0.8f, front = 1.3f, rear = -1.3f;
        Engine::Color tire, hub;
    };
    using CarModels = std::map<std::string, CarModel>;
    using Templates = std::map<std::string, std::shared_ptr<const Engine::GameObject>>;
    static constexpr float kAreaLayer = 0.004f;  // thickness of one layer of flat ground

    void ReadScene(const General::ContentReader& file);
    void ReadRoads(const General::ContentReader& file);
    static void ReadBuildingModels(const General::ContentReader& file, BuildingModels& models,
                                   Palettes& palettes);
    class BuildingReader;
    void ReadBuildings(const General::ContentReader& file, const BuildingModels& models,
                       const Palettes& palettes);
    void ReadNamedBuildings(const General::ContentReader& file, BuildingReader& reader);
    void ReadCarModels(const General::ContentReader& file, CarModels& cars);
    void ReadDecorations(const General::ContentReader& file, const CarModels& cars);
    static Templates ReadDecorationTemplates(const General::ContentReader& file);
    static std::shared_ptr<const Engine::GameObject> TemplateOf(const General::ContentReader& file,
                                                                const Templates& templates,
                                                                const nlohmann::json& object,
                                                                const char* key,
                                                                const std::string& entry);
    TownDecoration PlaceDecoration(const General::ContentReader& file, const nlohmann::json& object,
                                   const std::string& entry) const;
    void ReadParkedCars(const General::ContentReader& file, const CarModels& cars);
    void ReadAreas(const General::ContentReader& file);
    void ReadFoodModels(const General::ContentReader& file);

    static std::shared_ptr<const Engine::GameObject> MakeCar(const std::string& id,
                                                             const CarModel& car,
                                                             const TownPalette& palette);
    void CheckInside(const General::ContentReader& file, const std::string& entry,
                     Engine::Vec2 p) const;
};

}  // namespace Korvani::City
