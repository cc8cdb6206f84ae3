#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Korvani::UI {
class RestaurantStyleWindow;
}

namespace Korvani::City {

// Fills a shop window (a RestaurantStyleWindow): one entry per article, in order, showing its
// picture and "$" and its price; the presentation empty (the empty picture, no price, no name,
// no buy button) until an entry is chosen. Choosing one shows its picture, price and name, shows
// the buy button and binds it to buying that article, in place of the one chosen before. The
// window stays open after a purchase, for the next one.
class ShopWindowFill {
  public:
    struct Article {
        std::string thumbnail;
        std::int32_t price = 0;
        std::string name;  // empty for a car
        std::function<void()> buy;
    };

    static void Fill(UI::RestaurantStyleWindow& window, const std::vector<Article>& articles,
                     const std::string& emptyPicture);
    // "$" and the price.
    static std::string PriceText(std::int32_t price);

  private:
    static void Choose(UI::RestaurantStyleWindow& window, const Article& article);
};

}  // namespace Korvani::City
