#pragma once
#include <exception>
#include <string>
#include <vector>

#include "CharacterCust/CustomizationCategory.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Korvani::UI {
class UIWindowsManager;
}

namespace Korvani::CharacterCust {

class CharacterModelLibrary;
class CustCameraRig;

// The controller of the "CharacterCust" scene (object "CharacterCustMgr"): the template chooser,
// then dressing the chosen template category by category. A new game (SceneParams::
// characterCust.clothingStore false) ends by writing the new-game values and opening the house;
// the clothing store ends by paying $100 and returning to the city.
class CharacterCustMgr : public Engine::ComponentOf<CharacterCustMgr> {
  public:
    static constexpr int kClothingStorePrice = 100;

    // Set by the scene builder.
    Engine::Ref<Engine::Button> leftTemplate, rightTemplate, confirmTemplate, backTemplate;
    Engine::ObjectRef templateRef;
    Engine::ObjectRef selectTemplatePanel, createCharacterPanel;
    Engine::Ref<Engine::Button> backCreateCharacter;
    Engine::ObjectRef createCharacterRef, createCharacterRefHair, createCharacterRefFace,
        createCharacterRefWatch;
    // Its first child is the category button template; it scrolls when the buttons outgrow it.
    Engine::ObjectRef categoriesContainer;
    Engine::Ref<Engine::Button> leftCustItem, rightCustItem;
    Engine::Ref<Engine::Label> custItemNumber;
    std::string categoryUnselSprite, categorySelSprite;  // picture ids
    Engine::Ref<Engine::Button> confirmCharacter;
    Engine::Ref<Engine::Label> moneyTemplatePanel, moneyCreateCharacterPanel;
    Engine::Ref<UI::UIWindowsManager> UIWindowsMan;
    Engine::ObjectRef canvasGO;
    Engine::Ref<Engine::Label> createCharacterText;
    // What this scene shows beside them: the template's name and place in the list, the
    // categories it dresses, the selected category and its number of items; the camera.
    Engine::Ref<Engine::Label> templateName, templateCount, templateCategories;
    Engine::Ref<Engine::Label> custCategoryTitle, custItemCount;
    Engine::Ref<Engine::Label> dragHint;
    Engine::Ref<CustCameraRig> cameraRig;

    // Run time
    int indexTemplateSelected = 0;
    std::vector<std::string> templates;  // model ids of the gender's template list
    Engine::ObjectRef templateGO;
    Engine::ObjectRef createCharacterGO;
    int indexCategorySelected = 0;

    void Start() override;

  private:
    const CharacterModelLibrary& Models() const;
    void SetUpMode();
    void WireButtons();
    void ShowTemplate();
    void PressLeftTemplate();
    void PressRightTemplate();
    void PressBackTemplate();
    void StartDressing();
    void PressBackCreateCharacter();
    void BuildCategoryButtons();
    void SelectCategory(int index);
    void StepCustItem(int direction);
    void PressConfirmCharacter();
    void ConfirmNewGame();
    void TellNewGameNotLoaded(const std::exception& error);
    void ConfirmClothingStore();
    void ShowMessage(const std::string& text);

    Engine::GameObject& CloneTemplateAt(const Engine::ObjectRef& reference);
    void MoveToReference(Engine::GameObject& model, const Engine::ObjectRef& reference) const;
    const Engine::ObjectRef& ViewpointOf(const CustomizationCategory& category) const;
    void Show(const Engine::ObjectRef& object, bool shown) const;

    std::vector<CustomizationCategory> categories_;  // the dressing model's, in its order
};

}  // namespace Korvani::CharacterCust
