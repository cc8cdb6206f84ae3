/*
 * Finds, reads and changes the items a character model wears, driven by one table that ties a
 * category label to a list name and a viewpoint. Each access turns the category into a selector
 * kind, searches the model's components for it and works on that selector's slots. custCategories
 * is shared static state: Initialize must fill it before GetCustCategory or anything that goes
 * through GetCustCategories, while label checks and row lookups read the constant table. Reading
 * and applying item numbers walk the categories in the same order, so a list taken from one model
 * fits another with the same selectors.
 */
#include "CharacterCust/CharacterCustUtils.h"

#include <stdexcept>

#include "engine/GameObject.h"

namespace Korvani::CharacterCust {

// The row order carries meaning: item numbers are matched to categories by position alone, so
// moving or inserting a row changes which category a stored list of numbers refers to.
const std::array<CharacterCustUtils::CategoryRow, 20> CharacterCustUtils::kCategoryTable = {{
    {"Apron", "Aprons", CustViewpoint::Body},
    {"Beard", "Beards", CustViewpoint::Hair},
    {"Bracelet", "Bracelets", CustViewpoint::Wrist},
    {"Choker", "Chokers", CustViewpoint::Face},
    {"Dress", "Dresses", CustViewpoint::Body},
    {"Earring", "Earrings", CustViewpoint::Hair},
    {"FannyPack", "FannyPacks", CustViewpoint::Body},
    {"Glasses", "Glasses", CustViewpoint::Face},
    {"Hair", "Hairstyles", CustViewpoint::Hair},
    {"Hat", "Hats", CustViewpoint::Face},
    {"Headphone", "Headphones", CustViewpoint::Face},
    {"Head", "Heads", CustViewpoint::Face},
    {"Jacket", "Jackets", CustViewpoint::Body},
    {"Leg", "Legs", CustViewpoint::Body},
    {"Pant", "Pants", CustViewpoint::Body},
    {"Shirt", "Shirts", CustViewpoint::Body},
    {"Shoe", "Shoes", CustViewpoint::Body},
    {"Skirt", "Skirts", CustViewpoint::Body},
    {"Tie", "Ties", CustViewpoint::Body},
    {"Watch", "Watches", CustViewpoint::Wrist},
}};

std::vector<CustomizationCategory> CharacterCustUtils::custCategories;

namespace {
const char* const kNotFound = "The number of the selected customization item has not been found";
}

// Builds the list aside and then replaces the old one, so a second call leaves twenty categories,
// not forty. It also invalidates references handed out by GetCustCategory.
void CharacterCustUtils::Initialize() {
    std::vector<CustomizationCategory> categories;
    categories.reserve(kCategoryTable.size());
    for (const CategoryRow& row : kCategoryTable)
        categories.emplace_back(std::string(row.label));
    custCategories = std::move(categories);
}

// The reference points into custCategories and lasts until that vector is next changed. Before
// Initialize the list is empty and every label throws.
const CustomizationCategory& CharacterCustUtils::GetCustCategory(const std::string& label) {
    for (const CustomizationCategory& category : custCategories) {
        if (category.label == label)
            return category;
    }
    throw std::out_of_range("no customization category \"" + label + "\"");
}

bool CharacterCustUtils::IsCategoryLabel(std::string_view label) {
    for (const CategoryRow& row : kCategoryTable) {
        if (row.label == label)
            return true;
    }
    return false;
}

const CharacterCustUtils::CategoryRow& CharacterCustUtils::RowOf(
    const CustomizationCategory& category) {
    for (const CategoryRow& row : kCategoryTable) {
        if (row.label == category.label)
            return row;
    }
    throw std::invalid_argument("no customization category \"" + category.label + "\"");
}

std::string CharacterCustUtils::GetCategorySelectorType(const CustomizationCategory& category) {
    return std::string(RowOf(category).label) + "Selector";
}

std::string CharacterCustUtils::GetItemArrayVarName(const CustomizationCategory& category) {
    return std::string(RowOf(category).listName);
}

CustViewpoint CharacterCustUtils::GetViewpoint(const CustomizationCategory& category) {
    return RowOf(category).viewpoint;
}

// Returns the first component that is an ItemSelector of this kind, or null. The model keeps
// ownership, so the pointer must not outlive the component.
Engine::ItemSelector* CharacterCustUtils::FindSelector(const Engine::GameObject& model,
                                                       const std::string& kind) {
    for (const auto& component : model.Components()) {
        auto* selector = dynamic_cast<Engine::ItemSelector*>(component.get());
        if (selector != nullptr && selector->kind == kind)
            return selector;
    }
    return nullptr;
}

// Before Initialize this is empty for any model, because it filters custCategories and not the
// table.
std::vector<CustomizationCategory> CharacterCustUtils::GetCustCategories(
    const Engine::GameObject& characterCust) {
    std::vector<CustomizationCategory> categories;
    for (const CustomizationCategory& category : custCategories) {
        if (FindSelector(characterCust, GetCategorySelectorType(category)) != nullptr) {
            categories.push_back(category);
        }
    }
    return categories;
}

// A missing selector throws, while a selector without the expected list gives null; callers rely
// on this difference to dereference FindSelector's result once this call has returned.
const std::vector<Engine::ItemSlot>* CharacterCustUtils::GetItemsArrayVar(
    const Engine::GameObject& characterCust, const CustomizationCategory& category) {
    const Engine::ItemSelector* selector =
        FindSelector(characterCust, GetCategorySelectorType(category));
    if (selector == nullptr) {
        throw std::invalid_argument("the model \"" + characterCust.name + "\" has no " +
                                    category.label + " selector");
    }
    return selector->FindList(GetItemArrayVarName(category));
}

int CharacterCustUtils::GetNumberOfItems(const Engine::GameObject& createCharacterGO,
                                         const CustomizationCategory& category) {
    const auto* slots = GetItemsArrayVar(createCharacterGO, category);
    return slots ? static_cast<int>(slots->size()) : 0;
}

int CharacterCustUtils::GetCustItemNumber(const Engine::GameObject& characterCust,
                                          const CustomizationCategory& category) {
    const auto* slots = GetItemsArrayVar(characterCust, category);
    if (slots == nullptr)
        throw std::logic_error(kNotFound);
    const Engine::ItemSelector& selector =
        *FindSelector(characterCust, GetCategorySelectorType(category));
    // An empty slot counts as worn only if nothing is shown, so this has to be known before the
    // search. With slots [empty, A, B], B shown gives 3, since the empty slot 1 is passed over;
    // nothing shown gives 1.
    bool anyShown = false;
    for (std::size_t i = 0; i < slots->size(); ++i)
        anyShown = anyShown || selector.IsShown(i);
    for (std::size_t i = 0; i < slots->size(); ++i) {
        bool empty = (*slots)[i].IsEmpty();
        if ((!empty && selector.IsShown(i)) || (empty && !anyShown))
            return static_cast<int>(i) + 1;
    }
    throw std::logic_error(kNotFound);
}

void CharacterCustUtils::SetCustItem(Engine::GameObject& createCharacterGO,
                                     const CustomizationCategory& category, int custItemNumber) {
    // Besides skipping a model without the list, this call throws when the selector is missing,
    // which keeps the dereference below valid.
    if (GetItemsArrayVar(createCharacterGO, category) == nullptr)
        return;
    Engine::ItemSelector& selector =
        *FindSelector(createCharacterGO, GetCategorySelectorType(category));
    for (std::size_t i = 0; i < selector.slots.size(); ++i) {
        // Slot i has number i + 1: of three slots, number 2 shows index 1 and hides 0 and 2, and
        // number 0 matches none and hides all three.
        selector.SetShown(i, static_cast<int>(i) + 1 == custItemNumber);
    }
}

std::vector<int> CharacterCustUtils::GetCustItemNumbers(const Engine::GameObject& characterCust) {
    std::vector<int> numbers;
    for (const CustomizationCategory& category : GetCustCategories(characterCust)) {
        numbers.push_back(GetCustItemNumber(characterCust, category));
    }
    return numbers;
}

void CharacterCustUtils::ApplyCustItemNumbers(Engine::GameObject& characterCust,
                                              const std::vector<int>& itemsNumbers) {
    const std::vector<CustomizationCategory> categories = GetCustCategories(characterCust);
    // The sizes are compared before the first SetCustItem, so a look made for another set of
    // categories is refused while the model still wears its old items.
    if (categories.size() != itemsNumbers.size()) {
        throw std::invalid_argument("the look has " + std::to_string(itemsNumbers.size()) +
                                    " item numbers but the model \"" + characterCust.name +
                                    "\" has " + std::to_string(categories.size()) + " categories");
    }
    for (std::size_t i = 0; i < categories.size(); ++i) {
        SetCustItem(characterCust, categories[i], itemsNumbers[i]);
    }
}

}  // namespace Korvani::CharacterCust
