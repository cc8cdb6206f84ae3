/*
 * Runs the character screen in two stages, choosing a template and then dressing it. The chooser
 * shows a clone of the template at the current index; dressing makes a second clone of the same
 * template, reads its categories and changes items directly on that model. The model itself
 * therefore holds the look, and confirming reads the item numbers back from it, either into a new
 * saved game that is then loaded or, against payment, into the current game data. The button
 * handlers share the template index, the category list and the two model references, and they
 * return early when the list or model they work on is missing.
 */
#include "CharacterCust/CharacterCustMgr.h"

#include "CharacterCust/CharacterCustData.h"
#include "CharacterCust/CharacterCustUtils.h"
#include "CharacterCust/CharacterModelLibrary.h"
#include "CharacterCust/CustCameraPose.h"
#include "CharacterCust/CustCameraRig.h"
#include "CharacterCust/CustModelTurner.h"
#include "General/GameData.h"
#include "General/GameParams.h"
#include "General/GameParamsContainer.h"
#include "General/GeneralUtils.h"
#include "General/ProblemReport.h"
#include "General/SaveFormatError.h"
#include "General/SceneParams.h"
#include "UI/ContainerFill.h"
#include "UI/UIWindowsManager.h"
#include "engine/KeyValueStore.h"
#include "engine/Runtime.h"
#include "engine/SoundService.h"
#include "engine/ui/Image.h"

namespace Korvani::CharacterCust {

namespace {

using General::SceneParams;

constexpr int kClothingStoreGoal = 19;  // "Shop in a clothing store"
constexpr float kChooserSway = 28;      // degrees each way

void LoadScene(const char* name) {
    Engine::Runtime::Instance().scenes.LoadScene(name);
}

std::string JoinLabels(const std::vector<CustomizationCategory>& categories) {
    std::string text;
    for (const CustomizationCategory& category : categories) {
        // The separator is added only once there is text before it: "Hair" and "Hat" give "Hair,
        // Hat", and no categories give an empty string.
        text += (text.empty() ? "" : ", ") + category.label;
    }
    return text;
}

}  // namespace

void CharacterCustMgr::Start() {
    const auto& catalogue = General::GameParams::gameParams;
    if (!catalogue) {
        // Started without the main menu: there is no catalogue to take the templates from.
        LoadScene("MainMenu");
        // Loading a scene does not end this method; without the return, the null catalogue would
        // be dereferenced below.
        return;
    }
    SetUpMode();
    templates = SceneParams::characterCust.gender == General::Gender::Male
                    ? catalogue->malesTemplates
                    : catalogue->femalesTemplates;
    // Wired first: whatever a template shows, "Back" leads out.
    WireButtons();
    ShowTemplate();
}

void CharacterCustMgr::SetUpMode() {
    const bool store = SceneParams::characterCust.clothingStore;
    // The sum is written once, at the start: in this controller money changes only on the
    // confirmation that leaves the scene. In a new game both labels are hidden.
    for (const auto* money : {&moneyTemplatePanel, &moneyCreateCharacterPanel}) {
        if (Engine::Label* label = money->Get()) {
            label->gameObject().SetActive(store);
            if (store)
                label->text = std::string("$").append(std::to_string(General::GameData::money));
        }
    }
    if (!store)
        return;
    // The price is written out in this text, so it has to be changed together with
    // kClothingStorePrice.
    if (confirmCharacter)
        confirmCharacter->GetLabel()->text = "Ok ($100)";
    if (createCharacterText)
        createCharacterText->text = "Now, customize your character";
}

void CharacterCustMgr::WireButtons() {
    // The handlers keep a Ref instead of a raw this and resolve it on each press, so a press does
    // nothing when the Ref yields null.
    const auto self = Engine::RefTo(this);
    auto wire = [&self](const Engine::Ref<Engine::Button>& button, auto press) {
        if (Engine::Button* b = button.Get()) {
            b->AddClickHandler([self, press] {
                if (CharacterCustMgr* mgr = self.Get())
                    press(*mgr);
            });
        }
    };
    wire(leftTemplate, [](CharacterCustMgr& m) { m.PressLeftTemplate(); });
    wire(rightTemplate, [](CharacterCustMgr& m) { m.PressRightTemplate(); });
    wire(backTemplate, [](CharacterCustMgr& m) { m.PressBackTemplate(); });
    wire(confirmTemplate, [](CharacterCustMgr& m) { m.StartDressing(); });
    wire(backCreateCharacter, [](CharacterCustMgr& m) { m.PressBackCreateCharacter(); });
    wire(leftCustItem, [](CharacterCustMgr& m) { m.StepCustItem(-1); });
    wire(rightCustItem, [](CharacterCustMgr& m) { m.StepCustItem(+1); });
    wire(confirmCharacter, [](CharacterCustMgr& m) { m.PressConfirmCharacter(); });
}

// --- Template chooser -------------------------------------------------------------------------

void CharacterCustMgr::ShowTemplate() {
    // With no templates there is no valid index, and CloneTemplateAt would throw.
    if (templates.empty())
        return;
    // Each call makes a new clone at the same spot, so the previous one has to go or the two would
    // stand inside each other.
    if (Engine::GameObject* old = templateGO.Get())
        Engine::Destroy(old);
    Engine::GameObject& model = CloneTemplateAt(templateRef);
    // The pointer is used unchecked because CloneTemplateAt has just added the turner. Only the
    // chooser's model gets this sway; the dressing model keeps the turner's own setting.
    model.GetComponent<CustModelTurner>()->swayDegrees = kChooserSway;
    templateGO = model.GetRef();
    const std::string& id = templates[static_cast<std::size_t>(indexTemplateSelected)];
    if (templateName)
        templateName->text = Models().Model(id).name;
    if (templateCount) {
        // The index counts from 0 and the label from 1, so the first of five templates reads "1 /
        // 5".
        templateCount->text =
            std::to_string(indexTemplateSelected + 1) + " / " + std::to_string(templates.size());
    }
    if (templateCategories) {
        templateCategories->text =
            "Dress up: " + JoinLabels(CharacterCustUtils::GetCustCategories(model));
    }
    // MoveToReference moves the camera only for the dressing model, so the chooser has to send it
    // to its own pose here.
    if (cameraRig) {
        if (const auto* pose =
                templateRef ? templateRef->GetComponent<CustCameraPose>() : nullptr) {
            cameraRig->GlideTo(*pose);
        }
    }
}

void CharacterCustMgr::PressLeftTemplate() {
    if (templates.empty())
        return;
    // The list is a ring: with four templates, left from index 0 goes to 3, and right from 3 goes
    // to 0. The check for an empty list above matters here, since a size of 0 would give index -1.
    indexTemplateSelected = indexTemplateSelected == 0 ? static_cast<int>(templates.size()) - 1
                                                       : indexTemplateSelected - 1;
    ShowTemplate();
}

void CharacterCustMgr::PressRightTemplate() {
    if (templates.empty())
        return;
    indexTemplateSelected = indexTemplateSelected == static_cast<int>(templates.size()) - 1
                                ? 0
                                : indexTemplateSelected + 1;
    ShowTemplate();
}

void CharacterCustMgr::PressBackTemplate() {
    // There is nothing to undo on the way out: this controller changes the money, the saved game
    // and the game data only on confirmation.
    LoadScene(SceneParams::characterCust.clothingStore ? "City" : "Gender");
}

// --- Dressing -------------------------------------------------------------------------------

void CharacterCustMgr::StartDressing() {
    if (templates.empty())
        return;
    Show(selectTemplatePanel, false);
    Show(createCharacterPanel, true);
    // The chooser's model is hidden and not destroyed, so PressBackCreateCharacter can show it
    // again without a new clone.
    Show(templateGO, false);
    if (Engine::GameObject* old = createCharacterGO.Get())
        Engine::Destroy(old);
    Engine::GameObject& model = CloneTemplateAt(createCharacterRef);
    // This must be set before the MoveToReference call below, which compares the model with
    // createCharacterGO to decide whether the camera follows. The placement inside CloneTemplateAt
    // happens earlier, while the new model is not yet recorded, and so leaves the camera alone.
    createCharacterGO = model.GetRef();
    categories_ = CharacterCustUtils::GetCustCategories(model);
    indexCategorySelected = 0;
    if (!categories_.empty())
        MoveToReference(model, ViewpointOf(categories_.front()));
    BuildCategoryButtons();
    if (categoriesContainer && !categories_.empty()) {
        // Clicking the first live button goes through its handler to SelectCategory(0), so the
        // highlight, title and numbers are set the same way as for a player's press. Destroyed
        // children can still be in the list and are passed over.
        for (const auto& child : categoriesContainer->Children()) {
            if (child->IsDestroyed())
                continue;
            if (auto* button = child->GetComponent<Engine::Button>())
                button->Click();
            break;
        }
    }
}

void CharacterCustMgr::PressBackCreateCharacter() {
    Show(selectTemplatePanel, true);
    Show(createCharacterPanel, false);
    Show(templateGO, true);
    // The changes made while dressing are lost with this model; the next StartDressing clones the
    // template afresh. The template index is kept, so the chooser comes back to the same template.
    if (Engine::GameObject* model = createCharacterGO.Get())
        Engine::Destroy(model);
    // With the reference emptied, SelectCategory, StepCustItem and PressConfirmCharacter find no
    // model and do nothing until dressing starts again.
    createCharacterGO = {};
    if (cameraRig && templateRef) {
        if (const auto* pose = templateRef->GetComponent<CustCameraPose>())
            cameraRig->GlideTo(*pose);
    }
}

void CharacterCustMgr::BuildCategoryButtons() {
    Engine::GameObject* container = categoriesContainer.Get();
    if (container == nullptr)
        return;
    const auto self = Engine::RefTo(this);
    // The first child stays, hidden, as the template even when a model has no category.
    const UI::ContainerFill::Options options{UI::ContainerFill::ReusedHandlers::Clear,
                                             UI::ContainerFill::WhenEmpty::HideFirst};
    // The container is filled on every entry to dressing, and its nodes can be reused. Their old
    // handlers are cleared first, otherwise one press would select a category several times.
    UI::ContainerFill::Fill(
        *container, static_cast<int>(categories_.size()),
        [&](Engine::GameObject& node, int index) {
            auto* button = node.GetComponent<Engine::Button>();
            if (Engine::Label* label = button->GetLabel())
                label->text = categories_[static_cast<std::size_t>(index)].label;
            // Only the index is captured, not the category. It is looked up in categories_ at the
            // time of the press, and SelectCategory refuses an index that no longer fits.
            button->AddClickHandler([self, index] {
                if (CharacterCustMgr* mgr = self.Get())
                    mgr->SelectCategory(index);
            });
        },
        options);
}

void CharacterCustMgr::SelectCategory(int index) {
    Engine::GameObject* model = createCharacterGO.Get();
    if (model == nullptr || index < 0 || index >= static_cast<int>(categories_.size()))
        return;
    indexCategorySelected = index;
    const CustomizationCategory& category = categories_[static_cast<std::size_t>(index)];
    MoveToReference(*model, ViewpointOf(category));
    if (Engine::GameObject* container = categoriesContainer.Get()) {
        // Only live children are counted, which keeps the position in step with the category
        // index. If a destroyed child comes first and two live ones follow, the live ones are 0
        // and 1.
        int position = 0;
        for (const auto& child : container->Children()) {
            if (child->IsDestroyed())
                continue;
            const bool selected = position++ == index;
            if (auto* image = child->GetComponent<Engine::Image>()) {
                image->picture = selected ? categorySelSprite : categoryUnselSprite;
            }
            if (auto* button = child->GetComponent<Engine::Button>();
                button && button->GetLabel()) {
                button->GetLabel()->color =
                    selected ? Engine::Color{1, 1, 1, 1} : Engine::Color{0, 0, 0, 1};
            }
        }
    }
    if (custCategoryTitle)
        custCategoryTitle->text = category.label;
    if (custItemCount) {
        custItemCount->text =
            "of " + std::to_string(CharacterCustUtils::GetNumberOfItems(*model, category));
    }
    // The number is asked of the model, not of a counter kept here, so a choice made earlier in
    // this category shows again when the player returns to it.
    const int worn = CharacterCustUtils::GetCustItemNumber(*model, category);
    if (custItemNumber)
        custItemNumber->text = std::to_string(worn);
}

void CharacterCustMgr::StepCustItem(int direction) {
    Engine::GameObject* model = createCharacterGO.Get();
    if (model == nullptr || indexCategorySelected >= static_cast<int>(categories_.size()))
        return;
    const CustomizationCategory& category =
        categories_[static_cast<std::size_t>(indexCategorySelected)];
    int n = CharacterCustUtils::GetCustItemNumber(*model, category);
    const int count = CharacterCustUtils::GetNumberOfItems(*model, category);
    // Item numbers run from 1 to count and wrap at both ends: with five items, a step back from 1
    // gives 5 and a step forward from 5 gives 1. Only the sign of direction counts; its size does
    // not change the step.
    if (direction < 0) {
        n = n == 1 ? count : n - 1;
    } else {
        n = n == count ? 1 : n + 1;
    }
    if (custItemNumber)
        custItemNumber->text = std::to_string(n);
    CharacterCustUtils::SetCustItem(*model, category, n);
}

// --- Confirmation ---------------------------------------------------------------------------

void CharacterCustMgr::PressConfirmCharacter() {
    // Both confirmation paths dereference the model without a check of their own and rely on this
    // one.
    if (!createCharacterGO)
        return;
    if (SceneParams::characterCust.clothingStore) {
        ConfirmClothingStore();
    } else {
        ConfirmNewGame();
    }
}

void CharacterCustMgr::ConfirmNewGame() {
    // The look is read first: a model that cannot tell its items stops here, before any write.
    CharacterCustData look;
    look.gender = SceneParams::characterCust.gender;
    look.indexTemplate = indexTemplateSelected;
    for (int n : CharacterCustUtils::GetCustItemNumbers(*createCharacterGO))
        look.itemsNumbers.push_back(n);

    Engine::KeyValueStore& store = Engine::Runtime::Instance().Store();
    try {
        // One transaction: when it fails, the previous saved game is whole.
        General::GameData::WriteNewGame(store, look);
    } catch (const Engine::StoreError& e) {
        General::ProblemReport::LogDetails("saving the new game", e);
        ShowMessage(General::ProblemReport::Sentence("Your new game could not be saved", e) +
                    " Nothing has been overwritten.");
        // Leaving here keeps the scene parameters and the game data untouched, so the player stays
        // on this screen with the dressed model and can confirm again.
        return;
    }
    // These parameters are static and could still hold values from an earlier game in the same
    // run. They are replaced only once the new game is stored, and before the house scene is
    // loaded.
    SceneParams::house = General::HouseParams{-1};
    SceneParams::allScenes = General::AllScenesParams{std::nullopt, nullptr, true, {}};
    try {
        // Fills the game data from the store that was just written. A failure at this point comes
        // after the save, so the message must differ from the one above: the earlier game has
        // already been replaced. Other kinds of exception are not caught here and leave the
        // handler.
        General::GameData::Initialize(store);
    } catch (const General::SaveFormatError& e) {
        TellNewGameNotLoaded(e);
        return;
    } catch (const Engine::StoreError& e) {
        TellNewGameNotLoaded(e);
        return;
    }
    LoadScene("House");
}

// Takes the base class so that both catch clauses of ConfirmNewGame can pass their error. No scene
// is loaded, so the player stays here with the message.
void CharacterCustMgr::TellNewGameNotLoaded(const std::exception& error) {
    General::ProblemReport::LogDetails("loading the new game", error);
    ShowMessage(General::ProblemReport::Sentence("Your new game was saved but could not be started",
                                                 error) +
                " You can go on with it from the main menu with Continue.");
}

void CharacterCustMgr::ShowMessage(const std::string& text) {
    // Without a window manager or a canvas no message appears, which is one reason the save and
    // load failures are logged before this is called.
    if (UIWindowsMan && canvasGO)
        UIWindowsMan->CreateOkStyleWindow(
            *canvasGO, text, "Ok", [] {}, true);
}

void CharacterCustMgr::ConfirmClothingStore() {
    // Exactly $100 is enough and leaves the player with 0.
    if (General::GameData::money < kClothingStorePrice) {
        ShowMessage("You don't have enough money");
        return;
    }
    // Read before paying: a look that cannot be read costs nothing.
    std::vector<std::int32_t> numbers;
    for (int n : CharacterCustUtils::GetCustItemNumbers(*createCharacterGO))
        numbers.push_back(n);
    // Paid before the goal's reward, as the town's shops are: the money goals it may set off see
    // what the player has left, not a sum held only while the look was being paid for.
    General::GameData::money -= kClothingStorePrice;
    Engine::Runtime::Instance().Sound().Play(Engine::Sounds::kPurchase);
    General::GeneralUtils::GameObjectiveIsAttained(kClothingStoreGoal);
    // The look goes into the game data in memory; unlike a new game, this method makes no store
    // write of its own. The gender is left as it is, since a visit changes only the template and
    // the items.
    General::GameData::characterCust.indexTemplate = indexTemplateSelected;
    General::GameData::characterCust.itemsNumbers = std::move(numbers);
    SceneParams::allScenes.sleptOrWorkedOrDied = false;
    LoadScene("City");
}

// --- Helpers --------------------------------------------------------------------------------

const CharacterModelLibrary& CharacterCustMgr::Models() const {
    const auto* catalogue = General::GameParams::gameParams.get();
    // Start checks only that there is a catalogue; whether it holds character models is checked
    // here, on each use.
    if (catalogue == nullptr || !catalogue->characterModels)
        throw std::logic_error("CharacterCustMgr: no catalogue with character models");
    return *catalogue->characterModels;
}

Engine::GameObject& CharacterCustMgr::CloneTemplateAt(const Engine::ObjectRef& reference) {
    // at() turns an index outside the list into an exception; the callers have already returned if
    // the list is empty.
    const std::string& id = templates.at(static_cast<std::size_t>(indexTemplateSelected));
    Engine::GameObject& model = Models().Instantiate(id, *gameObject().GetScene());
    // The turner has to be added before the model is placed, because MoveToReference hands the
    // rotation to the turner if it finds one.
    model.AddComponent<CustModelTurner>();
    MoveToReference(model, reference);
    return model;
}

void CharacterCustMgr::MoveToReference(Engine::GameObject& model,
                                       const Engine::ObjectRef& reference) const {
    const Engine::GameObject* ref = reference.Get();
    if (ref == nullptr)
        return;
    // World position and scale of the reference are written to the model's local values, which is
    // the same thing only as long as the model has no parent with a transform of its own.
    model.transform.localPosition = ref->transform.Position();
    model.transform.localScale = ref->transform.LossyScale();
    // With a turner, the reference's rotation becomes the base it turns from; it is written
    // straight to the transform only for a model without one.
    if (auto* turner = model.GetComponent<CustModelTurner>()) {
        turner->SetBase(ref->transform.Rotation());
    } else {
        model.transform.localRotation = ref->transform.Rotation();
    }
    // A reference without a camera pose moves the model but leaves the camera where it is.
    if (cameraRig && &model == createCharacterGO.Get()) {
        if (const auto* pose = ref->GetComponent<CustCameraPose>())
            cameraRig->GlideTo(*pose);
    }
}

const Engine::ObjectRef& CharacterCustMgr::ViewpointOf(
    const CustomizationCategory& category) const {
    // Body shares the general dressing reference with any value not listed here. The result refers
    // to a member of this component, and if that member is unset, MoveToReference leaves the model
    // where it stands.
    switch (CharacterCustUtils::GetViewpoint(category)) {
        case CustViewpoint::Hair:
            return createCharacterRefHair;
        case CustViewpoint::Face:
            return createCharacterRefFace;
        case CustViewpoint::Wrist:
            return createCharacterRefWatch;
        case CustViewpoint::Body:
            break;
    }
    return createCharacterRef;
}

void CharacterCustMgr::Show(const Engine::ObjectRef& object, bool shown) const {
    // A missing object is skipped, so the panel and model switches when entering and leaving
    // dressing need no checks of their own.
    if (Engine::GameObject* o = object.Get())
        o->SetActive(shown);
}

}  // namespace Korvani::CharacterCust
