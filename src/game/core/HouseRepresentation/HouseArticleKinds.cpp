/*
 * Classifies furniture by fixed catalogue ids. The single-kind tests are the base: the broader
 * groups and the kind name are all derived from them, so a changed id range carries through to
 * each.
 */
#include "HouseRepresentation/HouseArticleKinds.h"

namespace Korvani::HouseRepresentation {

bool HouseArticleKinds::IsArticleChair(std::int32_t id) {
    switch (id) {
        case 2:
        case 3:
        case 27:
        case 28:
        case 29:
        case 54:
        case 55:
            return true;
        default:
            return false;
    }
}

bool HouseArticleKinds::IsSecondaryArticle(std::int32_t id) {
    // Defined by exclusion, so a new kind counts as secondary until it is added to this list.
    return !(IsArticleStove(id) || IsArticleFridge(id) || IsArticleSofa(id) || IsArticleChair(id) ||
             IsArticleBed(id) || IsArticleBathtub(id) || IsArticleToilet(id) ||
             IsArticleBookshelf(id) || IsArticleTelevision(id));
}

bool HouseArticleKinds::IsReservableArticle(std::int32_t id) {
    // Beds are neither secondary nor reservable: id 5 fails both tests.
    return !IsSecondaryArticle(id) && !IsArticleBed(id);
}

const char* HouseArticleKinds::KindName(std::int32_t id) {
    // The kinds' ids do not overlap, so the order of these tests does not affect the result.
    if (IsArticleBathtub(id))
        return "bathtub";
    if (IsArticleBed(id))
        return "bed";
    if (IsArticleChair(id))
        return "chair";
    if (IsArticleCarpet(id))
        return "carpet";
    if (IsArticleBookshelf(id))
        return "bookshelf";
    if (IsArticleStove(id))
        return "stove";
    if (IsArticleComputer(id))
        return "computer";
    if (IsArticleFridge(id))
        return "fridge";
    if (IsArticleSofa(id))
        return "sofa";
    if (IsArticleToilet(id))
        return "toilet";
    if (IsArticleTelevision(id))
        return "television";
    return "decoration";
}

}  // namespace Korvani::HouseRepresentation
