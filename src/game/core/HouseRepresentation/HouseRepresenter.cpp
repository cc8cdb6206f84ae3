/*
 * Turns a layout text into scene objects with matching records, and turns the records back into
 * text. Building parses the text and looks up the configuration first, then destroys the old
 * objects and refills what saving reads: the configuration number, the floor materials and the
 * article records. The floor and wall accessors work on the built configuration object instead.
 * There the walls are the last child, so the index of a floor piece is also its index in the list
 * of materials.
 */
#include "HouseRepresentation/HouseRepresenter.h"

#include <stdexcept>

#include "HouseBuilding/HouseArticlePool.h"
#include "HouseRepresentation/FloorMatPool.h"
#include "HouseRepresentation/HouseArticleKinds.h"
#include "HouseRepresentation/HouseLayout.h"
#include "HouseRepresentation/HouseRepUtils.h"
#include "engine/MeshRenderer.h"

namespace Korvani::HouseRepresentation {

void HouseRepresenter::CreateHouse(const std::string& houseContentStr) {
    if (!articlePool || !floorMatPool) {
        throw std::logic_error("HouseRepresenter: the article and floor pools are not set");
    }
    // Reading the layout and finding the configuration can both throw, so they come before the
    // first Destroy; moved below it, a bad text would cost the player the current house.
    HouseLayout layout =
        HouseLayout::Read(houseContentStr, houseConfigurations, *articlePool, *floorMatPool);
    const Engine::GameObject& configuration =
        HouseLayout::Configuration(houseConfigurations, layout.conf);
    const std::size_t nFloors = layout.floorsMats.size();

    // Everything checked: replace the current house.
    for (const auto& old : houseArticles) {
        Engine::Destroy(old->gameObject.Get());
    }
    Engine::Destroy(floorsAndWalls.Get());
    houseArticles.clear();

    houseConf = layout.conf;
    Engine::GameObject& built = Engine::Instantiate(configuration, &gameObject());
    floorsAndWalls = built.GetRef();
    floorsMats = layout.floorsMats;
    // Child i gets material i. With two floor pieces, children 0 and 1 are covered and child 2,
    // the walls, is left alone.
    for (std::size_t i = 0; i < nFloors; ++i) {
        HouseRepUtils::ApplyMaterialOnFloor(built.Child(i), floorsMats[i], *floorMatPool);
    }
    for (HouseLayout::Article& parsed : layout.articles) {
        Engine::GameObject& object =
            Engine::Instantiate(articlePool->GetArticleOfId(parsed.id), &gameObject());
        // The rotation and details strings are moved out of the local layout, so from here on they
        // must be read from the record, as InitializeArticle does with the rotation.
        auto record =
            std::make_shared<HouseArticle>(object.GetRef(), parsed.cell, std::move(parsed.rotation),
                                           std::move(parsed.details), parsed.id);
        InitializeArticle(*record);
        houseArticles.push_back(std::move(record));
    }
}

void HouseRepresenter::InitializeArticle(HouseArticle& article) const {
    Engine::GameObject* object = article.gameObject.Get();
    if (object == nullptr) {
        throw std::logic_error("InitializeArticle: the article's object is gone");
    }
    // Measured before the turn at the end of this method, so the footprint is that of the object
    // as instantiated; the rotation goes separately into the position lookup.
    const Engine::Vec3 size = Engine::RenderedBounds(*object).Size();
    const General::Vector2Int footprint = HouseRepUtils::GetArticleSize(grid, size);
    const auto placement = HouseRepUtils::GetWorldPosFromCellPos(
        grid, article.position, article.rotation, footprint, *object);
    // The placement is a 2D point: its y becomes the world z, and the height is set to 0.
    object->transform.SetPosition({placement[0].x, 0.0f, placement[0].y});
    const int degrees = HouseRepUtils::RotationDegrees(article.rotation);
    // The yaw is multiplied onto the rotation the object already has, which keeps a template's own
    // orientation. A second call on the same object would turn it again: 90 degrees would become
    // 180.
    object->transform.SetRotation(object->transform.Rotation() *
                                  Engine::Quat::Yaw(static_cast<float>(degrees)));
}

std::string HouseRepresenter::SavePlayerHouse() const {
    // Each later field brings its own leading ';', so no separator is left at the end.
    // Configuration 2 with floor materials 5 and 7 starts as "2;5;7", and every article then adds
    // ";id_...".
    std::string text = std::to_string(houseConf);
    for (std::int32_t matId : floorsMats) {
        text += ';';
        text += std::to_string(matId);
    }
    for (const auto& article : houseArticles) {
        text += ';';
        text += std::to_string(article->id);
        text += '_';
        text += HouseRepUtils::Vector2IntToString(article->position);
        text += '_';
        text += article->rotation;
        text += '_';
        text += article->details;
    }
    return text;
}

void HouseRepresenter::AddArticle(Engine::GameObject& articleGO, General::Vector2Int pos,
                                  std::string rot, std::int32_t id) {
    const bool storesFood =
        HouseArticleKinds::IsArticleStove(id) || HouseArticleKinds::IsArticleFridge(id);
    // InitializeArticle is not called for this record, because its yaw would be added to the turn
    // the placed object already has.
    houseArticles.push_back(std::make_shared<HouseArticle>(
        articleGO.GetRef(), pos, std::move(rot), storesFood ? "empty" : "no details", id));
}

std::size_t HouseRepresenter::FloorCount() const {
    const Engine::GameObject* built = floorsAndWalls.Get();
    // Five children mean four floor pieces and the walls. The test for zero children keeps the
    // unsigned subtraction from wrapping round to a huge count.
    return built == nullptr || built->ChildCount() == 0 ? 0 : built->ChildCount() - 1;
}

Engine::GameObject& HouseRepresenter::FloorPiece(std::size_t index) const {
    // FloorCount is 0 when nothing is built, so this check also covers the dereference below, and
    // it keeps the index of the walls out of reach.
    if (index >= FloorCount()) {
        throw std::out_of_range("floor piece " + std::to_string(index) + " of a house with " +
                                std::to_string(FloorCount()));
    }
    return floorsAndWalls->Child(index);
}

Engine::GameObject& HouseRepresenter::Walls() const {
    const Engine::GameObject* built = floorsAndWalls.Get();
    if (built == nullptr || built->ChildCount() == 0) {
        throw std::logic_error("no house is built");
    }
    return built->Child(built->ChildCount() - 1);
}

std::int32_t HouseRepresenter::GetIdMatOfFloor(const Engine::GameObject& floor) const {
    const std::size_t n = FloorCount();
    // Pieces are matched by address, not by name, so a copy of a floor is refused. The double
    // bound keeps both the children and the materials in range if their counts differ, and without
    // a house the loop is skipped and the call throws.
    for (std::size_t i = 0; i < n && i < floorsMats.size(); ++i) {
        if (&floorsAndWalls->Child(i) == &floor) {
            return floorsMats[i];
        }
    }
    throw std::invalid_argument("\"" + floor.name + "\" is not a floor piece of the current house");
}

}  // namespace Korvani::HouseRepresentation
