// The category table and reading / wearing items of a model's selectors.
#include <gtest/gtest.h>

#include "CharacterCust/CharacterCustData.h"
#include "CharacterTestSupport.h"

namespace {

using CharacterTest::CategoryLayout;
using CharacterTest::MakeModel;
using CharacterTest::ShownSlots;
using Korvani::CharacterCust::CharacterCustUtils;
using Korvani::CharacterCust::CustomizationCategory;
using Korvani::CharacterCust::CustViewpoint;

// Fills the category table before each test, so no test relies on an earlier one having run.
// Because Initialize therefore runs many times in one process, repeating it must leave the same
// twenty entries.
class CustUtils : public ::testing::Test {
  protected:
    void SetUp() override { CharacterCustUtils::Initialize(); }
    static const CustomizationCategory& Cat(const std::string& label) {
        return CharacterCustUtils::GetCustCategory(label);
    }
};

// The order is not strictly alphabetical: Headphone comes before Head. Item numbers are passed
// around as bare lists in this order, so moving an entry changes which category a number belongs
// to.
TEST_F(CustUtils, TwentyCategoriesInTableOrderWithTheirListsAndViewpoints) {
    std::vector<std::string> labels;
    for (const auto& c : CharacterCustUtils::custCategories)
        labels.push_back(c.label);
    EXPECT_EQ(labels,
              (std::vector<std::string>{"Apron",     "Beard",     "Bracelet", "Choker", "Dress",
                                        "Earring",   "FannyPack", "Glasses",  "Hair",   "Hat",
                                        "Headphone", "Head",      "Jacket",   "Leg",    "Pant",
                                        "Shirt",     "Shoe",      "Skirt",    "Tie",    "Watch"}));
    // List names follow no single plural rule (Hairstyles, Glasses, Watches), so they can't be
    // derived by adding an "s" to the label.
    EXPECT_EQ(CharacterCustUtils::GetItemArrayVarName(Cat("Hair")), "Hairstyles");
    EXPECT_EQ(CharacterCustUtils::GetItemArrayVarName(Cat("Glasses")), "Glasses");
    EXPECT_EQ(CharacterCustUtils::GetItemArrayVarName(Cat("Watch")), "Watches");
    EXPECT_EQ(CharacterCustUtils::GetCategorySelectorType(Cat("Hair")), "HairSelector");
    EXPECT_EQ(CharacterCustUtils::GetViewpoint(Cat("Beard")), CustViewpoint::Hair);
    EXPECT_EQ(CharacterCustUtils::GetViewpoint(Cat("Head")), CustViewpoint::Face);
    EXPECT_EQ(CharacterCustUtils::GetViewpoint(Cat("Bracelet")), CustViewpoint::Wrist);
    EXPECT_EQ(CharacterCustUtils::GetViewpoint(Cat("Tie")), CustViewpoint::Body);
}

TEST_F(CustUtils, UnknownLabelsAreErrors) {
    // The exception type depends on the route: looking up an unknown label gives out_of_range,
    // while passing a category built directly from such a label gives invalid_argument.
    EXPECT_THROW(CharacterCustUtils::GetCustCategory("Scarf"), std::out_of_range);
    EXPECT_THROW(CharacterCustUtils::GetItemArrayVarName(CustomizationCategory("Scarf")),
                 std::invalid_argument);
    EXPECT_THROW(CharacterCustUtils::GetCategorySelectorType(CustomizationCategory("")),
                 std::invalid_argument);
}

TEST_F(CustUtils, ModelOrderIsTableOrderOfTheSupportedCategories) {
    // Selectors are added as Watch, Hair, Apron, so the expected order can only come from the
    // table.
    auto model = MakeModel({{"Watch", {"w"}}, {"Hair", {"h"}}, {"Apron", {"a"}}});
    std::vector<std::string> labels;
    for (const auto& c : CharacterCustUtils::GetCustCategories(*model))
        labels.push_back(c.label);
    EXPECT_EQ(labels, (std::vector<std::string>{"Apron", "Hair", "Watch"}));
    // Shirt is a valid table entry, but this model has no selector for it, which is an error and
    // not an empty list.
    EXPECT_THROW(CharacterCustUtils::GetItemsArrayVar(*model, Cat("Shirt")), std::invalid_argument);
}

// The worn item: the first shown item, else the first empty slot, else an error.
TEST_F(CustUtils, WornItemNumber) {
    // `shown` is a 0-based slot index and `expected` a 1-based number. In {"", "a"} with slot 1
    // shown the result is 2, as a shown item beats an earlier empty slot; in {"", "a", ""} with
    // none shown it is 1, the first of two empty slots.
    struct Case {
        std::vector<std::string> slots;
        int shown;
        int expected;  // 0: the error
    } cases[] = {
        {{"a", "b", "c"}, 1, 2}, {{"a", "", "b"}, -1, 2}, {{"", "a"}, 1, 2},
        {{"", "a", ""}, -1, 1},  {{"a", "b"}, -1, 0},     {{}, -1, 0},
    };
    for (const Case& c : cases) {
        auto model = MakeModel({{"Hair", c.slots, c.shown}});
        if (c.expected == 0) {
            try {
                CharacterCustUtils::GetCustItemNumber(*model, Cat("Hair"));
                ADD_FAILURE() << "no error for " << c.slots.size() << " slots";
            } catch (const std::logic_error& e) {
                // invalid_argument and out_of_range also derive from logic_error, so the message
                // is what identifies this particular failure.
                EXPECT_STREQ(e.what(),
                             "The number of the selected customization item has not been found");
            }
        } else {
            EXPECT_EQ(CharacterCustUtils::GetCustItemNumber(*model, Cat("Hair")), c.expected);
        }
    }
}

TEST_F(CustUtils, WearingShowsOneItemAndAnEmptyOrOutsideNumberShowsNone) {
    auto model = MakeModel({{"Shirt", {"a", "b", "", "c"}, 0}});
    CharacterCustUtils::SetCustItem(*model, Cat("Shirt"), 4);
    EXPECT_EQ(ShownSlots(*model, "Shirt"), (std::vector<bool>{false, false, false, true}));
    // Empty slots count as well: three items and one gap make 4.
    EXPECT_EQ(CharacterCustUtils::GetNumberOfItems(*model, Cat("Shirt")), 4);

    CharacterCustUtils::SetCustItem(*model, Cat("Shirt"), 3);  // the empty slot
    EXPECT_EQ(ShownSlots(*model, "Shirt"), (std::vector<bool>{false, false, false, false}));
    // Nothing is shown now, so the number is read from the first empty slot, index 2, which gives
    // back the 3 just set.
    EXPECT_EQ(CharacterCustUtils::GetCustItemNumber(*model, Cat("Shirt")), 3);

    for (int outside : {0, 5, -1}) {
        // Puts on "b" first, so that each outside number has something to hide. With valid numbers
        // 1 to 4, 0 and 5 are the nearest ones outside.
        CharacterCustUtils::SetCustItem(*model, Cat("Shirt"), 2);
        CharacterCustUtils::SetCustItem(*model, Cat("Shirt"), outside);
        EXPECT_EQ(ShownSlots(*model, "Shirt"), (std::vector<bool>{false, false, false, false}))
            << outside;
    }
}

TEST_F(CustUtils, ItemNumbersFollowTheModelOrderBothWays) {
    auto model = MakeModel(
        {{"Watch", {"w1", "w2", "w3", "w4"}, 0}, {"Apron", {"", "a"}, 1}, {"Hair", {"h", ""}, 0}});
    // Read in the order the selectors were added, the same list would give Watch 2, Apron 1 and
    // Hair 4.
    CharacterCustUtils::ApplyCustItemNumbers(*model, {2, 1, 4});  // Apron, Hair, Watch
    EXPECT_EQ(CharacterCustUtils::GetCustItemNumbers(*model), (std::vector<int>{2, 1, 4}));
    EXPECT_EQ(ShownSlots(*model, "Apron"), (std::vector<bool>{false, true}));
    EXPECT_EQ(ShownSlots(*model, "Watch"), (std::vector<bool>{false, false, false, true}));

    // Two numbers for three categories are refused before any is applied; a partial run would have
    // turned Apron from 2 to 1.
    EXPECT_THROW(CharacterCustUtils::ApplyCustItemNumbers(*model, {1, 1}), std::invalid_argument);
    EXPECT_EQ(CharacterCustUtils::GetCustItemNumbers(*model), (std::vector<int>{2, 1, 4}));
}

}  // namespace

namespace {

// This test doesn't use the fixture, so it has to fill the table itself before building a model.
TEST(CustLook, AFemaleThreeCategoryLookReadsAsItsText) {
    CharacterCustUtils::Initialize();
    auto model = MakeModel({{"Shoe", {"s1", "s2", "s3", "s4"}, 3},
                            {"Hair", {"h1", "h2"}, 0},
                            {"Dress", {"d1", "d2", ""}, 1}});
    Korvani::CharacterCust::CharacterCustData look;
    look.gender = Korvani::General::Gender::Female;
    look.indexTemplate = 0;
    // The 0-based shown slots 1, 0 and 3 of Dress, Hair and Shoe become 2, 1 and 4, which the text
    // joins with underscores after the gender and template index.
    for (int n : CharacterCustUtils::GetCustItemNumbers(*model))
        look.itemsNumbers.push_back(n);
    EXPECT_EQ(look.ToString(), "female;0;2_1_4");  // Dress, Hair, Shoe
}

}  // namespace
