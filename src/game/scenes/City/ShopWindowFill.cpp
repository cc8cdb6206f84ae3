/*
 * Lists articles in a shop window and ties the buy button to the one last clicked. Fill blanks the
 * presentation, then gives each entry a click handler that holds its own article and a reference
 * to the window. A click runs Choose, which shows the article and replaces the purchase bound to
 * the button.
 */
#include "City/ShopWindowFill.h"

#include <memory>

#include "UI/ContainerFill.h"
#include "UI/RestaurantStyleWindow.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Korvani::City {

namespace {

// An entry of the shop's grid: child 0 its picture, child 1 its price.
void ShowEntry(Engine::GameObject& entry, const ShopWindowFill::Article& article) {
    // Both children must exist, or the fill stops here; a child without its Image or Label is
    // merely left as it is.
    if (entry.ChildCount() < 2)
        throw std::logic_error("a shop entry has no picture and price");
    if (auto* picture = entry.Child(0).GetComponent<Engine::Image>())
        picture->picture = article.thumbnail;
    if (auto* price = entry.Child(1).GetComponent<Engine::Label>())
        price->text = ShopWindowFill::PriceText(article.price);
}

}  // namespace

std::string ShopWindowFill::PriceText(std::int32_t price) {
    // No grouping or padding: 1250 gives "$1250".
    return "$" + std::to_string(price);
}

void ShopWindowFill::Fill(UI::RestaurantStyleWindow& window, const std::vector<Article>& articles,
                          const std::string& emptyPicture) {
    if (Engine::Image* picture = window.imagePres.Get())
        picture->picture = emptyPicture;
    if (Engine::Label* price = window.itemPrice.Get())
        price->text.clear();
    if (Engine::Label* name = window.textPres.Get())
        name->text.clear();
    // Nothing is chosen yet, so there is nothing to buy; Choose shows the button again.
    if (Engine::Button* buy = window.buyButton.Get())
        buy->gameObject().SetActive(false);

    Engine::GameObject* container = window.container.Get();
    if (container == nullptr)
        throw std::logic_error("a shop window has no article list");
    // The handlers run long after this call, so they hold a Ref and look the window up at each
    // click; if it is gone, the click does nothing.
    const Engine::Ref<UI::RestaurantStyleWindow> self = Engine::RefTo(&window);
    UI::ContainerFill::Fill(
        *container, static_cast<int>(articles.size()), [&](Engine::GameObject& entry, int i) {
            // The handler needs a copy of its own, since the caller's vector may be gone by the
            // time of the click.
            auto shown = std::make_shared<const Article>(articles[static_cast<std::size_t>(i)]);
            ShowEntry(entry, *shown);
            if (auto* button = entry.GetComponent<Engine::Button>()) {
                button->AddClickHandler([self, shown] {
                    if (UI::RestaurantStyleWindow* w = self.Get())
                        Choose(*w, *shown);
                });
            }
        });
}

void ShopWindowFill::Choose(UI::RestaurantStyleWindow& window, const Article& article) {
    if (Engine::Image* picture = window.imagePres.Get())
        picture->picture = article.thumbnail;
    if (Engine::Label* price = window.itemPrice.Get())
        price->text = PriceText(article.price);
    if (Engine::Label* name = window.textPres.Get())
        name->text = article.name;
    if (Engine::Button* buy = window.buyButton.Get()) {
        buy->gameObject().SetActive(true);
        // Without this, choosing a second article would leave the first one's purchase bound too,
        // and one click would buy both.
        buy->RemoveAllClickHandlers();
        buy->AddClickHandler(article.buy);
    }
}

}  // namespace Korvani::City
