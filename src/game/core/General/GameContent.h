#pragma once
#include <memory>
#include <string>

namespace Korvani::CharacterCust {
class CharacterModelLibrary;
}
namespace Korvani::City {
class TownContent;
}
namespace Korvani::House {
class HouseContent;
}

namespace Korvani::General {

// Everything the game reads from its content folder, loaded and checked once when the program
// starts and handed to the scene registry: the catalogue's files (read again by the catalogue at
// every main-menu start), the character-model kit, the houses and the town. A test hands the
// registry its own fixture content.
//
// Loading never throws: content that cannot serve leaves `problem` set (the file, entry and
// fault) and the parts it could not read null; the main menu tells the player and offers no game.
class GameContent {
  public:
    std::string dir;
    std::shared_ptr<const CharacterCust::CharacterModelLibrary> characters;
    std::shared_ptr<const House::HouseContent> house;
    std::shared_ptr<const City::TownContent> town;
    std::string problem;

    bool Ok() const { return problem.empty(); }

    // Reads contentDir; also registers the pictures the content brings (portraits, thumbnails of
    // furniture, floors, cars and food).
    static std::shared_ptr<const GameContent> Load(const std::string& contentDir);
};

}  // namespace Korvani::General
