#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"

namespace Korvani::HouseBuilding {

// The furniture catalogue: templates (each named by its id in decimal), prices in dollars,
// thumbnails (picture ids) and the names the shop shows, index for index. The index is the shop
// position; the id is the name.
class HouseArticlePool {
  public:
    std::vector<std::shared_ptr<const Engine::GameObject>> articles;
    std::vector<std::int32_t> prices;
    std::vector<std::string> thumbnails;
    std::vector<std::string> names;  // "Red rug"

    // The first template named `id`; std::out_of_range when there is none (layouts are checked
    // with HasArticleOfId before they are built).
    const Engine::GameObject& GetArticleOfId(std::int32_t id) const;
    std::int32_t GetPriceOfArticle(std::int32_t id) const;
    bool HasArticleOfId(std::int32_t id) const { return IndexOfId(id) >= 0; }

  private:
    int IndexOfId(std::int32_t id) const;
    int RequireIndexOfId(std::int32_t id) const;
};

}  // namespace Korvani::HouseBuilding
