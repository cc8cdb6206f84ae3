#include <string>

#include "CharacterCust/CharacterCustUtils.h"
#include "CharacterCust/CharacterModelLibrary.h"
#include "General/GameData.h"
#include "General/GameParams.h"
#include "General/GameParamsContainer.h"
#include "General/GeneralUtils.h"
#include "General/SaveFormatError.h"
#include "General/SavedGame.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace Korvani::General {

// The player's figure, rebuilt from the stored look: the gender's template at the stored index,
// wearing the stored item of each of its categories, turned to a random whole heading. The look
// comes from the saved game, so a template index or an item count that does not fit the
// template is a SaveFormatError of "PlayerCharacter", raised before anything is made.
Engine::GameObject& GeneralUtils::CreateCharacter() {
    if (!GameParams::gameParams)
        throw std::logic_error("CreateCharacter needs the published catalogue");
    const CharacterCust::CharacterCustData& look = GameData::characterCust;
    const bool male = look.gender == Gender::Male;
    const std::vector<std::string>& templates =
        male ? GameParams::gameParams->malesTemplates : GameParams::gameParams->femalesTemplates;
    if (look.indexTemplate < 0 ||
        static_cast<std::size_t>(look.indexTemplate) >= templates.size()) {
        throw SaveFormatError(SavedGame::kPlayerCharacter,
                              "template " + std::to_string(look.indexTemplate) +
                                  " is not one of the " + std::to_string(templates.size()) +
                                  (male ? " male" : " female") + " templates");
    }
    if (!GameParams::gameParams->characterModels) {
        throw std::logic_error("CreateCharacter: the catalogue has no character models");
    }
    const auto& library = *GameParams::gameParams->characterModels;
    const Engine::GameObject& model =
        library.Template(templates[static_cast<std::size_t>(look.indexTemplate)]);
    const std::size_t categories =
        CharacterCust::CharacterCustUtils::GetCustCategories(model).size();
    if (look.itemsNumbers.size() != categories) {
        throw SaveFormatError(SavedGame::kPlayerCharacter,
                              std::to_string(look.itemsNumbers.size()) +
                                  " item numbers for a template of " + std::to_string(categories) +
                                  " categories");
    }
    Engine::Runtime& runtime = Engine::Runtime::Instance();
    Engine::Scene* scene = runtime.scenes.Active();
    if (scene == nullptr)
        throw std::logic_error("CreateCharacter outside every scene");
    Engine::GameObject& figure = Engine::Instantiate(model, *scene);
    const std::vector<int> numbers(look.itemsNumbers.begin(), look.itemsNumbers.end());
    CharacterCust::CharacterCustUtils::ApplyCustItemNumbers(figure, numbers);
    figure.transform.localRotation =
        Engine::Quat::Yaw(static_cast<float>(runtime.random.Range(0, 359)));
    return figure;
}

}  // namespace Korvani::General
