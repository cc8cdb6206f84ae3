/*
 * Loads characters, house and town from one directory and checks them against each other through a
 * temporary catalogue. A content fault does not leave Load as an exception: the caller gets a
 * GameContent whose three parts are null and whose problem holds the message, so that is what to
 * test before use.
 */
#include "General/GameContent.h"

#include "CharacterCust/CharacterModelLibrary.h"
#include "City/TownContent.h"
#include "General/ContentError.h"
#include "General/GameParamsContainer.h"
#include "House/HouseContent.h"
#include "engine/PictureLibrary.h"

namespace Korvani::General {

std::shared_ptr<const GameContent> GameContent::Load(const std::string& contentDir) {
    auto content = std::make_shared<GameContent>();
    content->dir = contentDir;
    try {
        auto characters = std::make_shared<CharacterCust::CharacterModelLibrary>(
            CharacterCust::CharacterModelLibrary::Load(contentDir));
        auto house = std::make_shared<House::HouseContent>(House::HouseContent::Load(contentDir));
        auto town = std::make_shared<City::TownContent>(City::TownContent::Load(contentDir));
        // These must be set before the catalogue is initialised, which receives the whole content
        // object.
        content->characters = characters;
        content->house = house;
        content->town = town;
        // The catalogue's own checks, and that it names only models and furniture that exist.
        GameParamsContainer catalogue;
        catalogue.Initialize(*content);
        town->RegisterPictures(catalogue);  // checks first that every car and food has a model
        characters->RegisterPortraits(Engine::PictureLibrary::Shared());
        house->RegisterPictures();
    } catch (const ContentError& e) {
        // All three are cleared even when only one was at fault, so the caller sees a complete set
        // or none; dir stays set.
        content->characters = nullptr;
        content->house = nullptr;
        content->town = nullptr;
        content->problem = e.what();
    }
    return content;
}

}  // namespace Korvani::General
