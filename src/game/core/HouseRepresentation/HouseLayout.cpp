/*
 * Turns a layout text into checked data in one pass: the text is split on semicolons, the
 * configuration number decides how many floor fields follow, and whatever remains is read as
 * articles. Each id is looked up in its pool as it is read, and the first fault throws, so a
 * returned layout has known ids and valid rotations. Stored food is checked by a separate call,
 * since Read does not look into the details.
 */
#include "HouseRepresentation/HouseLayout.h"

#include <stdexcept>
#include <string_view>

#include "HouseBuilding/HouseArticlePool.h"
#include "HouseRepresentation/FloorMatPool.h"
#include "HouseRepresentation/HouseArticleKinds.h"
#include "HouseRepresentation/HouseLayoutError.h"
#include "HouseRepresentation/HouseRepUtils.h"

namespace Korvani::HouseRepresentation {

namespace {

// Returns at least one piece, even for empty text, so callers may read the first piece unchecked.
// Neighbouring or trailing separators give empty pieces. The pieces are views into the text, which
// must outlive them.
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

HouseLayout::Article ReadArticle(std::string_view text, const std::string& field,
                                 const HouseBuilding::HouseArticlePool& articlePool) {
    const std::vector<std::string_view> parts = Split(text, '_');
    if (parts.size() < 4) {
        throw HouseLayoutError(field,
                               "\"" + std::string(text) + "\" is not id_x,y_rotation_details");
    }
    HouseLayout::Article article;
    try {
        article.id = HouseRepUtils::ParseLayoutInt(parts[0], "id");
        article.cell = HouseRepUtils::StringToVector2Int(parts[1]);
        // Called only for its check: it throws on an invalid rotation, and the degrees are dropped
        // because the layout keeps the text.
        HouseRepUtils::RotationDegrees(parts[2]);
    } catch (const HouseLayoutError& e) {
        // The parsers know only their own part, such as "cell x"; rethrowing puts the layout field
        // in front, giving "field 5 (article 2) cell x".
        throw HouseLayoutError(field + " " + e.Field(), e.Fault());
    }
    if (!articlePool.HasArticleOfId(article.id)) {
        throw HouseLayoutError(field + " id",
                               "no furniture article has id " + std::to_string(article.id));
    }
    article.rotation = std::string(parts[2]);
    article.details = std::string(parts[3]);
    return article;
}

}  // namespace

const Engine::GameObject& HouseLayout::Configuration(
    const std::vector<std::shared_ptr<const Engine::GameObject>>& configurations,
    std::int32_t conf) {
    // The test for values below 1 comes first, because a negative number cast to size_t would
    // become huge.
    if (conf < 1 || static_cast<std::size_t>(conf) > configurations.size()) {
        throw HouseLayoutError(FieldName(0, "configuration number"),
                               "there is no house configuration " + std::to_string(conf));
    }
    const auto& configuration = configurations[static_cast<std::size_t>(conf - 1)];
    // A template without children is a mistake in the content rather than in the layout text,
    // hence the different exception. The check also guarantees at least one child, so Read can
    // subtract the walls without wrapping below zero.
    if (!configuration || configuration->ChildCount() == 0) {
        throw std::logic_error("house configuration " + std::to_string(conf) + " has no walls");
    }
    return *configuration;
}

HouseLayout HouseLayout::Read(
    const std::string& text,
    const std::vector<std::shared_ptr<const Engine::GameObject>>& configurations,
    const HouseBuilding::HouseArticlePool& articlePool, const FloorMatPool& floorMatPool) {
    const std::vector<std::string_view> fields = Split(text, ';');
    HouseLayout layout;
    layout.conf = HouseRepUtils::ParseLayoutInt(fields[0], FieldName(0, "configuration number"));
    const std::size_t nFloors = Configuration(configurations, layout.conf).ChildCount() - 1;

    // With three floor pieces, fields 1 to 3 are materials and field 4 is the first article.
    // Pieces are numbered from 1 in messages, which here equals the field index.
    for (std::size_t i = 0; i < nFloors; ++i) {
        const std::string field =
            FieldName(i + 1, "floor material of piece " + std::to_string(i + 1));
        if (i + 1 >= fields.size()) {
            throw HouseLayoutError(field, "missing: configuration " + std::to_string(layout.conf) +
                                              " has " + std::to_string(nFloors) + " floor pieces");
        }
        const std::int32_t matId = HouseRepUtils::ParseLayoutInt(fields[i + 1], field);
        if (!floorMatPool.HasMaterialOfId(matId)) {
            throw HouseLayoutError(field, "no floor material has id " + std::to_string(matId));
        }
        layout.floorsMats.push_back(matId);
    }
    // A trailing semicolon leaves an empty last field, which is refused as an article because it
    // has fewer than four parts.
    for (std::size_t f = nFloors + 1; f < fields.size(); ++f) {
        layout.articles.push_back(ReadArticle(
            fields[f], FieldName(f, "article " + std::to_string(f - nFloors)), articlePool));
    }
    return layout;
}

void HouseLayout::CheckStoredFood(std::int32_t id, const std::string& details, std::size_t index,
                                  std::size_t foodArticles) {
    const bool fridge = HouseArticleKinds::IsArticleFridge(id);
    if ((!fridge && !HouseArticleKinds::IsArticleStove(id)) || details == "empty") {
        return;
    }
    const std::string field = "article " + std::to_string(index + 1) + " details";
    // Only a fridge's text is split: "3!7" is two ids in a fridge, but in a stove it is parsed as
    // one number and refused.
    const std::vector<std::string_view> ids =
        fridge ? Split(details, '!') : std::vector<std::string_view>{details};
    for (std::string_view food : ids) {
        const std::int32_t value = HouseRepUtils::ParseLayoutInt(food, field);
        // Ids count from 0, so with 10 food articles 9 is accepted and 10 throws.
        if (value < 0 || static_cast<std::size_t>(value) >= foodArticles) {
            throw HouseLayoutError(field, "no food article has id " + std::string(food));
        }
    }
}

}  // namespace Korvani::HouseRepresentation
