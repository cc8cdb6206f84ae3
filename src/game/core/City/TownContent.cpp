/*
 * Assembles the town by running one reader after another, finds buildings by their field and turns
 * models into catalogue pictures. The order in Read matters: CheckInside compares positions with
 * the bounds in the scene values, and buildings are turned toward roads that must already be
 * there. Raw building models, palettes and car descriptions are locals of Read, handed from the
 * reader that fills them to the one that uses them.
 */
#include "City/TownContent.h"

#include <stdexcept>

#include "City/NamedBuildings.h"
#include "General/ContentError.h"
#include "General/GameParamsContainer.h"
#include "engine/PictureLibrary.h"

namespace Korvani::City {

TownContent TownContent::Load(const std::string& contentDir) {
    return Read(TownFiles::Open(contentDir));
}

TownContent TownContent::Read(const TownFiles& files) {
    TownContent town;
    town.ReadScene(files.scene);
    town.ReadRoads(files.roads);
    BuildingModels models;
    Palettes palettes;
    ReadBuildingModels(files.models, models, palettes);
    town.ReadBuildings(files.buildings, models, palettes);
    CarModels cars;
    town.ReadCarModels(files.carModels, cars);
    town.ReadDecorations(files.decorations, cars);
    town.ReadFoodModels(files.foodModels);
    return town;
}

const TownBuilding& TownContent::Named(std::string_view field) const {
    // An unknown field gets an index past the end of the list, which the size check turns into an
    // exception.
    const std::size_t i = NamedBuildingIndex(field);
    if (i >= namedBuildings.size())
        throw std::out_of_range("no building of the town is held in the field " +
                                std::string(field));
    return namedBuildings[i];
}

// A point exactly on the bounds counts as inside. p.y holds world z.
void TownContent::CheckInside(const General::ContentReader& file, const std::string& entry,
                              Engine::Vec2 p) const {
    if (p.x < values.boundsMin.x || p.x > values.boundsMax.x || p.y < values.boundsMin.y ||
        p.y > values.boundsMax.y) {
        file.Fail(entry, "(" + std::to_string(p.x) + ", " + std::to_string(p.y) +
                             ") is outside the town (bounds in content/town/scene.json)");
    }
}

namespace {

// The model flattened into one list of parts, the wheels where they stand.
std::vector<Engine::MeshPart> FlatParts(const Engine::GameObject& model) {
    // Works on a copy, as the template is shared and const. The root and each direct child must
    // have a MeshRenderer; deeper children are not visited.
    std::vector<Engine::MeshPart> parts = model.GetComponent<Engine::MeshRenderer>()->parts;
    for (const auto& child : model.Children()) {
        for (Engine::MeshPart part : child->GetComponent<Engine::MeshRenderer>()->parts) {
            // The child's rotation comes before its shift, so a part centred on the child's origin
            // lands exactly at the child's position.
            part.center =
                child->transform.localRotation.Rotate(part.center) + child->transform.localPosition;
            // The child's rotation stands on the left so that the part's own rotation applies
            // first.
            part.rotation = child->transform.localRotation * part.rotation;
            parts.push_back(part);
        }
    }
    return parts;
}

}  // namespace

void TownContent::RegisterPictures(const General::GameParamsContainer& catalogue) const {
    // Every model first, so that a missing one registers nothing.
    for (std::size_t i = 0; i < catalogue.cars.size(); ++i) {
        if (!carModels.count(catalogue.cars[i]->prefab)) {
            throw General::ContentError("content/cars.json",
                                        General::ContentReader::Entry("cars", i) + ".model",
                                        "\"" + catalogue.cars[i]->prefab +
                                            "\" is not a model of content/town/carmodels.json");
        }
    }
    for (const auto& article : catalogue.foodArticles) {
        if (!foodModels.count(article->thumbnail)) {
            throw General::ContentError(
                "content/food.json",
                General::ContentReader::Entry("articles", static_cast<std::size_t>(article->id),
                                              article->name) +
                    ".thumbnail",
                "\"" + article->thumbnail + "\" has no model in content/town/foodmodels.json");
        }
    }
    Engine::PictureLibrary& library = Engine::PictureLibrary::Shared();
    for (const auto& car : catalogue.cars) {
        Engine::Picture picture;
        // at finds each prefab here because the first loop has checked them all. The model is
        // looked up by prefab but registered under the thumbnail id; for food the thumbnail is
        // both.
        picture.model = FlatParts(*carModels.at(car->prefab));
        library.Register(car->thumbnail, std::move(picture));
    }
    for (const auto& article : catalogue.foodArticles) {
        Engine::Picture picture;
        picture.model = foodModels.at(article->thumbnail);
        library.Register(article->thumbnail, std::move(picture));
    }
}

}  // namespace Korvani::City
