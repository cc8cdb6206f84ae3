// The kitchen of the player's house: the fridge's panel, which moves food between the fridge and
// the inventory, and the stove's, which cooks a recipe's meal from the ingredients in the
// inventory and hands it over once ready. Each is a furniture use: the player walks to the
// article, the panel opens, and closing it ends the use (the cooking goes on).
#include <optional>
#include <stdexcept>

#include "General/FridgeBehaviour.h"
#include "General/GameData.h"
#include "General/GameParams.h"
#include "General/GameParamsContainer.h"
#include "General/StoveBehaviour.h"
#include "House/FurnitureUse.h"
#include "House/HouseManager.h"
#include "UI/CancelableActionDetails.h"
#include "UI/ContainerFill.h"
#include "UI/FridgePanel.h"
#include "UI/StovePanel.h"
#include "UI/UIWindowsManager.h"
#include "engine/ui/Image.h"

namespace Korvani::House {

namespace {

using General::FridgeBehaviour;
using General::GameData;
using General::StoveBehaviour;

const General::GameParamsContainer& Catalogue() {
    return *General::GameParams::gameParams;
}

// An entry's picture sits on its first child; the result is null if there is no child or it
// carries no image, and callers must check.
Engine::Image* PictureOf(Engine::GameObject& entry) {
    return entry.Children().empty() ? nullptr : entry.Child(0).GetComponent<Engine::Image>();
}

// Slot i shows article i, and the slots past the last article get the transparent picture, which
// wipes what they showed before. With 3 articles and 8 slots, slots 0 to 2 show food and 3 to 7
// are blank.
void ShowPictures(Engine::GameObject& container,
                  const std::vector<std::shared_ptr<const General::FoodArticle>>& articles,
                  const std::string& transparent) {
    const std::vector<Engine::GameObject*> slots = UI::ContainerFill::Entries(container);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (Engine::Image* picture = PictureOf(*slots[i]))
            picture->picture = i < articles.size() ? articles[i]->thumbnail : transparent;
    }
}

template <class Widget>
void Show(const Engine::Ref<Widget>& widget, bool shown) {
    if (Widget* w = widget.Get())
        w->gameObject().SetActive(shown);
}

}  // namespace

// While the player stands at a fridge or a stove its panel shows over the screen blocker; when
// the use ends, however it ends (closed, the illness, the scene gone), the panel goes.
class HouseManager::KitchenPanelOpen {
  public:
    // The order decides what lies in front: the blocker becomes the canvas's last child, then the
    // panel goes after it. The other way round the blocker would cover the panel.
    KitchenPanelOpen(HouseManager& house, Engine::GameObject& panel)
        : house_(house), panel_(panel.GetRef()) {
        Engine::GameObject& canvas = house.Canvas();
        Engine::GameObject* screen = house.screenUI.Get();
        if (screen != nullptr) {
            screen->SetParent(&canvas);
            screen->SetActive(true);
            screen->SetAsLastSibling();
        }
        panel.SetParent(&canvas);
        panel.SetActive(true);
        panel.SetAsLastSibling();
    }
    // The stove's callback has to be taken off before stoveSelected is cleared, because that
    // reference is how the stove is found here. Clearing both selections also turns later slot and
    // button presses into no-ops.
    ~KitchenPanelOpen() {
        if (StoveBehaviour* stove = house_.stoveSelected.Get())
            stove->secElapsedAction = nullptr;
        house_.fridgeSelected = {};
        house_.stoveSelected = {};
        if (Engine::GameObject* panel = panel_.Get()) {
            panel->SetActive(false);
            panel->SetParent(house_.kitchenPanels.Get());
        }
        if (Engine::GameObject* screen = house_.screenUI.Get())
            screen->SetActive(false);
    }
    // Not copyable, because the destructor of a copy would close the panel while the use still
    // goes on.
    KitchenPanelOpen(const KitchenPanelOpen&) = delete;
    KitchenPanelOpen& operator=(const KitchenPanelOpen&) = delete;

  private:
    // A plain reference, used again in the destructor, so the house must outlive this object; the
    // panel is held by a reference that can be checked, as it may be gone first.
    HouseManager& house_;
    Engine::ObjectRef panel_;
};

// --- set-up ---------------------------------------------------------------------------------

void HouseManager::SetUpKitchenPanels() {
    UI::FridgePanel* fridge = fridgePanel.Get();
    UI::StovePanel* stove = stovePanel.Get();
    if (fridge == nullptr || stove == nullptr || !fridge->fridgeContainer ||
        !fridge->invForFridgeContainer)
        throw std::logic_error("the house scene has no kitchen panels");
    fridge->gameObject().SetActive(false);
    stove->gameObject().SetActive(false);
    Engine::Ref<HouseManager> self = Engine::RefTo(this);
    // One size serves the fridge and the inventory alike, and the same value is the limit given to
    // TakeOut and PutIn, so the slots shown match what each can hold.
    const int slots = Catalogue().containerSize;
    // Turns a press method into the set-up for one slot. The index is captured by value, so each
    // button keeps its own. Handlers are wired here for all later openings; which fridge a press
    // concerns is looked up in fridgeSelected at that moment.
    const auto fill = [self](void (HouseManager::*press)(std::size_t)) {
        return [self, press](Engine::GameObject& slot, int i) {
            auto* button = slot.GetComponent<Engine::Button>();
            if (button == nullptr)
                throw std::logic_error("a kitchen slot is not a button");
            button->AddClickHandler([self, press, i] {
                if (HouseManager* m = self.Get())
                    (m->*press)(static_cast<std::size_t>(i));
            });
        };
    };
    UI::ContainerFill::Fill(*fridge->fridgeContainer, slots, fill(&HouseManager::PressFridgeSlot));
    UI::ContainerFill::Fill(*fridge->invForFridgeContainer, slots,
                            fill(&HouseManager::PressInventorySlot));
    const auto wire = [self](const Engine::Ref<Engine::Button>& button,
                             void (HouseManager::*press)()) {
        if (Engine::Button* b = button.Get()) {
            b->AddClickHandler([self, press] {
                if (HouseManager* m = self.Get())
                    (m->*press)();
            });
        }
    };
    wire(stove->leftMealButton, &HouseManager::PressLeftMeal);
    wire(stove->rightMealButton, &HouseManager::PressRightMeal);
    wire(stove->stoveActionButton, &HouseManager::PressStoveAction);
}

// --- opening --------------------------------------------------------------------------------

void HouseManager::ClickedOnFridge(const HouseArticlePtr& fridge) {
    if (!IsPlayersOwnHouse()) {
        ShowKitchenMessage("You have to be at home before opening a fridge");
        return;
    }
    Engine::Ref<HouseManager> self = Engine::RefTo(this);
    // Nothing is reserved or walked to yet: the action is only a function that starts the routine
    // when it is run, and by then the house may be gone, hence the check. The final false asks for
    // the fridge's panel, where the stove's action passes true.
    AddNewAction(
        [self, fridge] {
            if (auto* m = self.Get())
                m->actionCor = m->StartRoutine(m->KitchenUseRoutine(fridge, false));
        },
        "Using fridge", fridgeIcon);
}

void HouseManager::ClickedOnStove(const HouseArticlePtr& stove) {
    if (!IsPlayersOwnHouse()) {
        ShowKitchenMessage("You have to be at home before using a stove");
        return;
    }
    Engine::Ref<HouseManager> self = Engine::RefTo(this);
    AddNewAction(
        [self, stove] {
            if (auto* m = self.Get())
                m->actionCor = m->StartRoutine(m->KitchenUseRoutine(stove, true));
        },
        "Using stove", stoveIcon);
}

// Runs one use from start to end: reserve the article, walk to it, open the panel, wait for the
// close, then release and report the end. The article is taken by value because the coroutine
// needs its own copy across the waits.
Engine::Routine HouseManager::KitchenUseRoutine(HouseArticlePtr article, bool stove) {
    FurnitureUse inUse(*this);
    UI::CancelableActionDetails& entry = UIWindowsMan->CreateCancelableActionDetails(
        *actionQueue.actionsListUI, stove ? stoveIcon : fridgeIcon, nullptr);
    // This entry is created with a null action, so its cancel button is hidden; the use ends
    // through the panel's close action instead.
    if (entry.cancelButton)
        entry.cancelButton->gameObject().SetActive(false);
    inUse.entry = entry.gameObject().GetRef();
    co_await ReserveArticle(inUse, article);
    // WalkToArticle answers through this flag. If it stays false, the reservation is undone and
    // the action reported as ended before any panel has opened.
    bool reached = false;
    co_await WalkToArticle(article, reached);
    if (!reached) {
        inUse.Undo();
        ActionEnded();
        co_return;
    }
    inUse.inUse = true;
    actionOccuring = true;
    articleInUse = article;
    HideUIActionOccuring();

    Engine::GameObject& object = *article->gameObject;
    // The flag lives on the heap because the panel keeps its close action after this routine has
    // finished. A flag in the routine's own frame would then be written to after it was gone.
    auto closed = std::make_shared<bool>(false);
    const auto close = [closed] { *closed = true; };
    Engine::Ref<HouseManager> self = Engine::RefTo(this);
    // Optional, so that either branch can open its own panel and the closing can be timed below.
    // If the routine is destroyed while it waits, the destructor still puts the panel away.
    std::optional<KitchenPanelOpen> open;
    if (stove) {
        open.emplace(*this, stovePanel->gameObject());
        auto* behaviour = object.GetComponent<StoveBehaviour>();
        stoveSelected = Engine::RefTo(behaviour);
        // An empty stove starts at the first recipe. With food on it, the panel opens at the
        // recipe that makes that meal: if the food is the meal of recipe 3, the index becomes 3.
        // If no recipe matches, it stays 0.
        idRecipeSelected = 0;
        if (behaviour->food) {
            const auto& recipes = Catalogue().recipes;
            for (std::size_t i = 0; i < recipes.size(); ++i) {
                if (recipes[i].meal == behaviour->food) {
                    idRecipeSelected = static_cast<std::int32_t>(i);
                    break;
                }
            }
        }
        behaviour->secElapsedAction = [self] {
            if (HouseManager* m = self.Get())
                m->UpdateStovePanel();
        };
        stovePanel->closeAction = close;
        UpdateStovePanel();
    } else {
        open.emplace(*this, fridgePanel->gameObject());
        fridgeSelected = Engine::RefTo(object.GetComponent<FridgeBehaviour>());
        fridgePanel->closeAction = close;
        UpdateFridgePanel();
    }
    const Engine::WaitUntil shut{[closed] { return *closed; }};
    co_await shut;
    // Closed explicitly, before ActionEnded. Left to the end of the routine, the destructor would
    // run after it and could clear the selection of a use begun in the meantime.
    open.reset();
    inUse.Undo();
    ActionEnded();
}

void HouseManager::ShowKitchenMessage(const std::string& text) {
    UIWindowsMan->CreateOkStyleWindow(
        Canvas(), text, "Ok", [] {}, true);
}

// --- the fridge -----------------------------------------------------------------------------

void HouseManager::UpdateFridgePanel() {
    UI::FridgePanel* panel = fridgePanel.Get();
    FridgeBehaviour* fridge = fridgeSelected.Get();
    if (panel == nullptr || fridge == nullptr)
        return;
    // Both sides are redrawn, since a move takes an article from one and adds it to the other.
    ShowPictures(*panel->fridgeContainer, fridge->articles, transparent);
    ShowPictures(*panel->invForFridgeContainer, GameData::inventory.articles, transparent);
}

void HouseManager::PressFridgeSlot(std::size_t i) {
    // The slot number is passed on as the article's index, unchecked here: pressing a blank slot
    // hands over an index past the last article.
    if (FridgeBehaviour* fridge = fridgeSelected.Get())
        ShowFridgeMove(fridge->TakeOut(i, GameData::inventory, Catalogue().containerSize));
}

void HouseManager::PressInventorySlot(std::size_t i) {
    if (FridgeBehaviour* fridge = fridgeSelected.Get())
        ShowFridgeMove(fridge->PutIn(i, GameData::inventory, Catalogue().containerSize));
}

// Only a completed move redraws the panel. A full container gets a message, and any other result
// is passed over in silence.
void HouseManager::ShowFridgeMove(FridgeBehaviour::Move move) {
    switch (move) {
        case FridgeBehaviour::Move::InventoryFull:
            ShowKitchenMessage("The inventory is full");
            break;
        case FridgeBehaviour::Move::FridgeFull:
            ShowKitchenMessage("The fridge is full");
            break;
        case FridgeBehaviour::Move::Moved:
            UpdateFridgePanel();
            break;
        default:
            break;
    }
}

// --- the stove ------------------------------------------------------------------------------

void HouseManager::UpdateStovePanel() {
    UI::StovePanel* panel = stovePanel.Get();
    StoveBehaviour* stove = stoveSelected.Get();
    if (panel == nullptr || stove == nullptr)
        return;
    const auto& recipes = Catalogue().recipes;
    // The catalogue needs at least one recipe, since at() throws on an empty list even for index
    // 0.
    const General::Recipe& recipe = recipes.at(static_cast<std::size_t>(idRecipeSelected));
    if (Engine::Label* meal = panel->stoveMealText.Get())
        meal->text = recipe.meal->name;
    Engine::Button* action = panel->stoveActionButton.Get();
    Engine::Label* details = panel->stoveDetailsText.Get();
    if (stove->food) {
        // With food on the stove the recipe is settled, so the buttons for choosing another meal
        // are hidden.
        Show(panel->leftMealButton, false);
        Show(panel->rightMealButton, false);
        Show(panel->stoveDetailsText, true);
        if (stove->IsCooking()) {
            if (details)
                details->text = "Cooking : " + std::to_string(stove->timeCookingLeft) + " min left";
            Show(panel->stoveActionButton, false);
        } else {
            if (details)
                details->text = "Cooking finished!";
            Show(panel->stoveActionButton, true);
            if (action) {
                action->GetLabel()->text = "Transfer to inventory";
                // Set again here because the panel is shared: an earlier redraw may have left the
                // button disabled for want of ingredients.
                action->interactable = true;
            }
        }
    } else {
        Show(panel->leftMealButton, true);
        Show(panel->rightMealButton, true);
        // The choice does not wrap round. With 5 recipes the left button is off at index 0 and the
        // right one at index 4, where 4 + 1 equals the count.
        if (Engine::Button* left = panel->leftMealButton.Get())
            left->interactable = idRecipeSelected != 0;
        if (Engine::Button* right = panel->rightMealButton.Get())
            right->interactable = static_cast<std::size_t>(idRecipeSelected) + 1 != recipes.size();
        Show(panel->stoveActionButton, true);
        if (action) {
            action->GetLabel()->text = "Cook";
            action->interactable = StoveBehaviour::CanCook(recipe, GameData::inventory);
        }
        Show(panel->stoveDetailsText, false);
    }
    if (Engine::Image* picture = panel->stovePresImage.Get())
        picture->picture = recipe.meal->thumbnail;
    // Fills one ingredient's row with picture, held and needed amounts, and a tick. If an
    // ingredient is listed twice, needing 1 and 2, and 2 are held, the rows read 2/1 and 2/2 and
    // neither is ticked, as 3 are needed together.
    const auto row = [&](Engine::GameObject& entry, int i) {
        const auto& ingredient = recipe.ingredients.at(static_cast<std::size_t>(i));
        const int held = GameData::inventory.GetArticleQuantity(ingredient);
        const std::int32_t needed = recipe.ingredientsQuantities.at(static_cast<std::size_t>(i));
        if (Engine::Image* picture = PictureOf(entry))
            picture->picture = ingredient->thumbnail;
        // The text and the tick are children 1 and 2, so an entry with fewer than three children
        // shows just its picture.
        if (entry.Children().size() > 2) {
            if (auto* text = entry.Child(1).GetComponent<Engine::Label>())
                text->text = std::to_string(held) + "/" + std::to_string(needed);
            // An ingredient named twice is ticked only when there is enough for both.
            entry.Child(2).SetActive(held >= StoveBehaviour::Needed(recipe, *ingredient));
        }
    };
    UI::ContainerFill::Fill(
        *panel->stoveContainer, static_cast<int>(recipe.ingredients.size()), row,
        {UI::ContainerFill::ReusedHandlers::Keep, UI::ContainerFill::WhenEmpty::HideFirst});
}

// Checks the lower bound itself and does not lean on the button being disabled, because a negative
// index would make the redraw throw.
void HouseManager::PressLeftMeal() {
    if (idRecipeSelected <= 0 || !stoveSelected)
        return;
    --idRecipeSelected;
    UpdateStovePanel();
}

void HouseManager::PressRightMeal() {
    // With 5 recipes and index 4, 4 + 1 reaches the count and the press does nothing. Adding 1 on
    // this side also avoids subtracting from an unsigned size, which would wrap round for an empty
    // catalogue.
    if (!stoveSelected ||
        static_cast<std::size_t>(idRecipeSelected) + 1 >= Catalogue().recipes.size())
        return;
    ++idRecipeSelected;
    UpdateStovePanel();
}

// One button does two jobs, told apart by the stove's food: a finished meal is moved to the
// inventory, an empty stove starts cooking the selected recipe. While a meal is cooking the press
// is ignored.
void HouseManager::PressStoveAction() {
    StoveBehaviour* stove = stoveSelected.Get();
    if (stove == nullptr)
        return;
    if (stove->food) {
        if (stove->IsCooking())
            return;
        // On failure it returns before the redraw, so the panel goes on offering the transfer and
        // the player can try again.
        if (!stove->TransferTo(GameData::inventory, Catalogue().containerSize)) {
            ShowKitchenMessage("The inventory is full");
            return;
        }
    } else {
        const General::Recipe& recipe =
            Catalogue().recipes.at(static_cast<std::size_t>(idRecipeSelected));
        // Asked again at the press, since the button's state dates from the last redraw and
        // ingredients must not be taken for a meal that cannot be cooked.
        if (!StoveBehaviour::CanCook(recipe, GameData::inventory))
            return;
        // The ingredients go as the pot goes on: the layout written on leaving holds the meal.
        StoveBehaviour::TakeIngredients(recipe, GameData::inventory);
        Engine::Ref<HouseManager> self = Engine::RefTo(this);
        // The meal may be ready long after the panel was closed. UpdateStovePanel then finds no
        // stove selected and returns; if another stove is open, it merely redraws that one from
        // its own state.
        stove->Cook(recipe.meal, [self] {
            if (HouseManager* m = self.Get())
                m->UpdateStovePanel();
        });
    }
    // Reached after either job, so the panel takes on the stove's new state at once, without
    // waiting for the next elapsed second.
    UpdateStovePanel();
}

}  // namespace Korvani::House
