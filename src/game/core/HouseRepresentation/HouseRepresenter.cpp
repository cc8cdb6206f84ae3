#include "HouseRepresentation/HouseRepresenter.h"

#include <stdexcept>
#include <string_view>

#include "HouseBuilding/HouseArticlePool.h"
#include "HouseRepresentation/FloorMatPool.h"
#include "HouseRepresentation/HouseArticleKinds.h"
#include "HouseRepresentation/HouseLayoutError.h"
#include "HouseRepresentation/HouseRepUtils.h"
#include "engine/MeshRenderer.h"

namespace Korvani::HouseRepresentation {

namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::string FieldName(std::size_t index, const std::string& what) {
    return "field " + std::to_string(index) + " (" + what + ")";
}

struct ParsedArticle {
    std::int32_t id;
    General::Vector2Int cell;
    std::string rotation;
    std::string details;
};

struct ParsedLayout {
    std::int32_t conf = 0;
    std::vector<std::int32_t> floorsMats;
    std::vector<ParsedArticle> articles;
};

}  // namespace

const Engine::GameObject& HouseRepresenter::ConfigurationTemplate(std::int32_t conf) const {
    if (conf < 1 || static_cast<std::size_t>(conf) > houseConfigurations.size()) {
        throw HouseLayoutError(FieldName(0, "configuration number"),
                               "there is no house configuration " + std::to_string(conf));
    }
    const auto& configuration = houseConfigurations[static_cast<std::size_t>(conf - 1)];
    if (!configuration || configuration->ChildCount() == 0) {
        throw std::logic_error("house configuration " + std::to_string(conf) + " has no walls");
    }
    return *configuration;
}

void HouseRepresenter::CreateHouse(const std::string& houseContentStr) {
    if (!articlePool || !floorMatPool) {
        throw std::logic_error("HouseRepresenter: the article and floor pools are not set");
    }
    const std::vector<std::string_view> fields = Split(houseContentStr, ';');
    ParsedLayout layout;
    layout.conf = HouseRepUtils::ParseLayoutInt(fields[0], FieldName(0, "configuration number"));
    const Engine::GameObject& configuration = ConfigurationTemplate(layout.conf);
    const std::size_t nFloors = configuration.ChildCount() - 1;

    for (std::size_t i = 0; i < nFloors; ++i) {
        const std::string field =
            FieldName(i + 1, "floor material of piece " + std::to_string(i + 1));
        if (i + 1 >= fields.size()) {
            throw HouseLayoutError(field, "missing: configuration " + std::to_string(layout.conf) +
                                              " has " + std::to_string(nFloors) + " floor pieces");
        }
        const std::int32_t matId = HouseRepUtils::ParseLayoutInt(fields[i + 1], field);
        if (!floorMatPool->HasMaterialOfId(matId)) {
            throw HouseLayoutError(field, "no floor material has id " + std::to_string(matId));
        }
        layout.floorsMats.push_back(matId);
    }

    for (std::size_t f = nFloors + 1; f < fields.size(); ++f) {
        const std::string field = FieldName(f, "article " + std::to_string(f - nFloors));
        const std::vector<std::string_view> parts = Split(fields[f], '_');
        if (parts.size() < 4) {
            throw HouseLayoutError(
                field, "\"" + std::string(fields[f]) + "\" is not id_x,y_rotation_details");
        }
        ParsedArticle article;
        try {
            article.id = HouseRepUtils::ParseLayoutInt(parts[0], "id");
            article.cell = HouseRepUtils::StringToVector2Int(parts[1]);
            HouseRepUtils::RotationDegrees(parts[2]);
        } catch (const HouseLayoutError& e) {
            throw HouseLayoutError(field + " " + e.Field(), e.Fault());
        }
        if (!articlePool->HasArticleOfId(article.id)) {
            throw HouseLayoutError(field + " id",
                                   "no furniture article has id " + std::to_string(article.id));
        }
        article.rotation = std::string(parts[2]);
        article.details = std::string(parts[3]);
        layout.articles.push_back(std::move(article));
    }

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
    for (std::size_t i = 0; i < nFloors; ++i) {
        HouseRepUtils::ApplyMaterialOnFloor(built.Child(i), floorsMats[i], *floorMatPool);
    }
    for (ParsedArticle& parsed : layout.articles) {
        Engine::GameObject& object =
            Engine::Instantiate(articlePool->GetArticleOfId(parsed.id), &gameObject());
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
    const Engine::Vec3 size = Engine::RenderedBounds(*object).Size();
    const General::Vector2Int footprint = HouseRepUtils::GetArticleSize(grid, size);
    const auto placement = HouseRepUtils::GetWorldPosFromCellPos(
        grid, article.position, article.rotation, footprint, *object);
    object->transform.SetPosition({placement[0].x, 0.0f, placement[0].y});
    const int degrees = HouseRepUtils::RotationDegrees(article.rotation);
    object->transform.SetRotation(object->transform.Rotation() *
                                  Engine::Quat::Yaw(static_cast<float>(degrees)));
}

std::string HouseRepresenter::SavePlayerHouse() const {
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
    houseArticles.push_back(std::make_shared<HouseArticle>(
        articleGO.GetRef(), pos, std::move(rot), storesFood ? "empty" : "no details", id));
}

std::size_t HouseRepresenter::FloorCount() const {
    const Engine::GameObject* built = floorsAndWalls.Get();
    return built == nullptr || built->ChildCount() == 0 ? 0 : built->ChildCount() - 1;
}

Engine::GameObject& HouseRepresenter::FloorPiece(std::size_t index) const {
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
    for (std::size_t i = 0; i < n && i < floorsMats.size(); ++i) {
        if (&floorsAndWalls->Child(i) == &floor) {
            return floorsMats[i];
        }
    }
    throw std::invalid_argument("\"" + floor.name + "\" is not a floor piece of the current house");
}

}  // namespace Korvani::HouseRepresentation
