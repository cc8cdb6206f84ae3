#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "CharacterCust/CustViewpoint.h"
#include "CharacterCust/CustomizationCategory.h"
#include "engine/ItemSelector.h"

namespace Engine {
class GameObject;
}

namespace Korvani::CharacterCust {

// The customisation categories and the access to a character model's items. A model supports
// a category when it carries that category's selector; its category order is the table order
// of the categories it supports, and item numbers are 1-based positions in a selector's list.
class CharacterCustUtils {
  public:
    // One row of the category table: label, the list name its selector goes by, the viewpoint
    // while dressing.
    struct CategoryRow {
        std::string_view label;
        std::string_view listName;
        CustViewpoint viewpoint;
    };
    static const std::array<CategoryRow, 20> kCategoryTable;

    // The twenty categories in table order; filled by Initialize (the main menu calls it).
    static std::vector<CustomizationCategory> custCategories;
    static void Initialize();

    // The category of that label from custCategories. std::out_of_range for another label.
    static const CustomizationCategory& GetCustCategory(const std::string& label);
    // Whether the label is one of the twenty (needs no Initialize).
    static bool IsCategoryLabel(std::string_view label);
    // The model's categories in its order.
    static std::vector<CustomizationCategory> GetCustCategories(
        const Engine::GameObject& characterCust);
    // The selector kind ("HairSelector") and item list name ("Hairstyles") of the category;
    // std::invalid_argument for a label outside the table.
    static std::string GetCategorySelectorType(const CustomizationCategory& category);
    static std::string GetItemArrayVarName(const CustomizationCategory& category);
    static CustViewpoint GetViewpoint(const CustomizationCategory& category);

    // The category's item list on the model; null when the model's selector holds no such list.
    // std::invalid_argument when the model has no selector of the category.
    static const std::vector<Engine::ItemSlot>* GetItemsArrayVar(
        const Engine::GameObject& characterCust, const CustomizationCategory& category);
    // Number of slots of the category's list (0 without a list).
    static int GetNumberOfItems(const Engine::GameObject& createCharacterGO,
                                const CustomizationCategory& category);
    // The worn item: the first shown item, else the first empty slot. std::logic_error "The
    // number of the selected customization item has not been found" when there is neither.
    static int GetCustItemNumber(const Engine::GameObject& characterCust,
                                 const CustomizationCategory& category);
    // Wears item custItemNumber and hides the others; a number naming an empty slot or outside
    // 1..N leaves every item of the category hidden.
    static void SetCustItem(Engine::GameObject& createCharacterGO,
                            const CustomizationCategory& category, int custItemNumber);

    // The worn item of every category, in the model's order.
    static std::vector<int> GetCustItemNumbers(const Engine::GameObject& characterCust);
    // Wears itemsNumbers[i] for the category at position i of the model's order. The list must
    // have one number per category (std::invalid_argument otherwise, nothing changed).
    static void ApplyCustItemNumbers(Engine::GameObject& characterCust,
                                     const std::vector<int>& itemsNumbers);

  private:
    static const CategoryRow& RowOf(const CustomizationCategory& category);
    static Engine::ItemSelector* FindSelector(const Engine::GameObject& model,
                                              const std::string& kind);
};

}  // namespace Korvani::CharacterCust
