// The hub's inventory: thirty slots with the articles' pictures, the article presented, eating and
// dropping.
#include <algorithm>
#include <stdexcept>

#include "General/AdditionalMenusMgr.h"
#include "General/GameData.h"
#include "UI/ContainerFill.h"
#include "UI/InventoryWindow.h"
#include "UI/UIWindowsManager.h"
#include "engine/ui/Image.h"

namespace Korvani::General {

namespace {

// The highest food level; FoodAfterEating cuts anything above it.
constexpr float kFullFood = 100;

// Tolerates a widget that is absent: Get() then gives null and nothing happens, so callers need
// not test first.
template <class Widget>
void Show(const Engine::Ref<Widget>& widget, bool shown) {
    if (Widget* w = widget.Get())
        w->gameObject().SetActive(shown);
}

// The picture of an inventory slot is the image of its first child.
Engine::Image* SlotPicture(Engine::GameObject& slot) {
    return slot.Children().empty() ? nullptr : slot.Child(0).GetComponent<Engine::Image>();
}

}  // namespace

// With food at 70, an efficacity of 50 gives 120, which is cut to 100; one of 20 gives 90 and is
// kept.
float AdditionalMenusMgr::FoodAfterEating(float food, std::int32_t efficacity) {
    const float eaten = food + static_cast<float>(efficacity);
    return eaten < kFullFood ? eaten : kFullFood;
}

void AdditionalMenusMgr::ShowInventory() {
    Engine::GameObject& root = UIWindowsMan->CreateInventoryWindow(Canvas());
    auto* window = root.GetComponent<UI::InventoryWindow>();
    if (window == nullptr || !window->container)
        throw std::logic_error("the window factory made an inventory without its slots");
    // Must be set before the refill below, because UpdateInventoryWindow and the presentation
    // methods find the window through this field.
    inventoryWindow = Engine::RefTo(window);
    UpdateInventoryWindow();
}

void AdditionalMenusMgr::UpdateInventoryWindow() {
    UI::InventoryWindow* window = inventoryWindow.Get();
    // Eating and dropping come back here after changing the list, and outside callers may do so
    // with no inventory open, so a missing or closed window is simply left alone.
    if (window == nullptr || window->IsClosed() || !window->container)
        return;
    // The article on show may have just been removed or moved, so its picture, text and buttons go
    // before the slots are rebuilt.
    ClearPresentation();
    const auto& articles = GameData::inventory.articles;
    Engine::Ref<AdditionalMenusMgr> self = Engine::RefTo(this);
    // Exactly thirty slots: an article beyond the thirtieth has none.
    const auto fill = [&](Engine::GameObject& slot, int s) {
        const auto index = static_cast<std::size_t>(s);
        // Decided once per fill and captured by the press below. With 3 articles, slots 0 to 2
        // present one and slots 3 to 29 clear the presentation, so a change to the list needs a
        // new fill.
        const bool held = index < articles.size();
        if (Engine::Image* picture = SlotPicture(slot))
            picture->picture = held ? articles[index]->thumbnail : transparentSprite;
        auto* button = slot.GetComponent<Engine::Button>();
        if (button == nullptr)
            throw std::logic_error("an inventory slot is not a button");
        button->AddClickHandler([self, index, held] {
            AdditionalMenusMgr* menus = self.Get();
            if (menus == nullptr)
                return;
            if (held)
                menus->PresentArticle(index);
            else
                menus->ClearPresentation();
        });
    };
    UI::ContainerFill::Fill(*window->container, kInventorySlots, fill);
}

void AdditionalMenusMgr::ClearPresentation() {
    UI::InventoryWindow* window = inventoryWindow.Get();
    if (window == nullptr)
        return;
    if (Engine::Image* picture = window->imagePres.Get())
        picture->picture = transparentSprite;
    if (Engine::Label* text = window->textPres.Get())
        text->text.clear();
    // The buttons are only hidden; their old handlers stay until PresentArticle replaces them.
    Show(window->eatButton, false);
    Show(window->dropButton, false);
}

void AdditionalMenusMgr::PresentArticle(std::size_t s) {
    UI::InventoryWindow* window = inventoryWindow.Get();
    const auto& articles = GameData::inventory.articles;
    // The index was captured when the slots were filled, so it is checked again against the list
    // as it is now.
    if (window == nullptr || s >= articles.size()) {
        ClearPresentation();
        return;
    }
    const FoodArticle& article = *articles[s];
    if (Engine::Image* picture = window->imagePres.Get())
        picture->picture = article.thumbnail;
    if (Engine::Label* text = window->textPres.Get())
        text->text = article.name;
    Show(window->eatButton, true);
    Show(window->dropButton, true);
    Engine::Ref<AdditionalMenusMgr> self = Engine::RefTo(this);
    if (Engine::Button* eat = window->eatButton.Get()) {
        // The same two buttons serve whichever article is presented. Without this removal, one
        // press would also run the handlers of articles presented earlier.
        eat->RemoveAllClickHandlers();
        // An article that cannot be eaten still shows the button, but it does not respond;
        // dropping has no such condition.
        eat->interactable = article.consumable;
        eat->AddClickHandler([self, s] {
            if (AdditionalMenusMgr* menus = self.Get())
                menus->EatArticle(s);
        });
    }
    if (Engine::Button* drop = window->dropButton.Get()) {
        drop->RemoveAllClickHandlers();
        drop->AddClickHandler([self, s] {
            if (AdditionalMenusMgr* menus = self.Get())
                menus->DropArticle(s);
        });
    }
}

void AdditionalMenusMgr::EatArticle(std::size_t s) {
    auto& articles = GameData::inventory.articles;
    if (s >= articles.size() || !articles[s]->consumable)
        return;
    float& food = GameData::fundamentalLevels.food;
    // The efficacity has to be read before the erase below, which removes this entry from the
    // list.
    food = FoodAfterEating(food, articles[s]->efficacity);
    // Later articles move down one place, so the indices held by the slots' handlers are out of
    // date until the refill that follows.
    articles.erase(articles.begin() + static_cast<std::ptrdiff_t>(s));
    UpdateInventoryWindow();
}

void AdditionalMenusMgr::DropArticle(std::size_t s) {
    auto& articles = GameData::inventory.articles;
    if (s >= articles.size())
        return;
    // Dropping leaves the food level as it is; the refill is needed for the same shift of indices
    // as after eating.
    articles.erase(articles.begin() + static_cast<std::ptrdiff_t>(s));
    UpdateInventoryWindow();
}

}  // namespace Korvani::General
