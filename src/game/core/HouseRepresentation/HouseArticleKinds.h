#pragma once
#include <cstdint>

namespace Korvani::HouseRepresentation {

// What an article is, from its catalogue id alone: behaviour in the house depends on nothing
// else. All ranges include both ends.
class HouseArticleKinds {
  public:
    static bool IsArticleBathtub(std::int32_t id) { return id == 4; }
    static bool IsArticleBed(std::int32_t id) { return id >= 5 && id <= 10; }
    static bool IsArticleChair(std::int32_t id);
    static bool IsArticleCarpet(std::int32_t id) {
        return (id >= 14 && id <= 18) || (id >= 72 && id <= 75);
    }
    static bool IsArticleBookshelf(std::int32_t id) { return id == 52; }
    static bool IsArticleStove(std::int32_t id) { return id == 58; }
    static bool IsArticleComputer(std::int32_t id) { return id == 60; }
    static bool IsArticleFridge(std::int32_t id) { return id == 62; }
    static bool IsArticleSofa(std::int32_t id) { return id >= 80 && id <= 87; }
    static bool IsArticleToilet(std::int32_t id) { return id == 89; }
    static bool IsArticleTelevision(std::int32_t id) { return id == 91; }
    // Decorations, carpets and the computer: articles with no action in the house.
    static bool IsSecondaryArticle(std::int32_t id);
    // Chairs, sofas, the television, the toilet, the bathtub, the bookshelf, the fridge and the
    // stove: the articles whose uses wait their turn.
    static bool IsReservableArticle(std::int32_t id);
    // The kind's name as content files write it: "bathtub", "bed", ..., "decoration".
    static const char* KindName(std::int32_t id);
};

}  // namespace Korvani::HouseRepresentation
