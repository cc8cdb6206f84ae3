// The character-model kit: the game's content and the checks of its loader.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "CharacterCust/CharacterKitLoader.h"
#include "CharacterCust/CharacterModelLibrary.h"
#include "CharacterTestSupport.h"
#include "General/ContentError.h"
#include "General/ContentPaths.h"
#include "engine/BoxCollider.h"
#include "engine/FigureAnimator.h"
#include "engine/PictureLibrary.h"
#include "game/GameTestSupport.h"

namespace {

namespace CC = Korvani::CharacterCust;
namespace G = Korvani::General;
using CC::CharacterCustUtils;

// Gives the tests the loaded kit through a const reference. The member initialiser calls Models()
// while the fixture is constructed, ahead of SetUp, which then fills the category table that the
// category queries use.
class KitContent : public ::testing::Test {
  protected:
    void SetUp() override { CharacterCustUtils::Initialize(); }
    const CC::CharacterModelLibrary& library_ = KorvaniTest::Models();
};

// What a player sees of a figure: its shown parts' shapes, places and colours.
std::string Look(const Engine::GameObject& figure) {
    // The text serves as a comparison key: figures with equal text count as the same look. The
    // figure must have a MeshRenderer, as the pointer is used unchecked.
    std::ostringstream out;
    for (const Engine::MeshPart& p : figure.GetComponent<Engine::MeshRenderer>()->parts) {
        // Hidden parts are skipped, so two figures that differ only in items they own but don't
        // wear still count as alike.
        if (!p.visible)
            continue;
        // Only x and y of centre and size are written; figures that differ just in depth produce
        // the same text.
        out << static_cast<int>(p.shape) << ' ' << p.bone << ' ' << p.center.x << ',' << p.center.y
            << ' ' << p.size.x << ',' << p.size.y << ' ' << p.color.r << ',' << p.color.g << ','
            << p.color.b << ';';
    }
    return out.str();
}

TEST_F(KitContent, TheCataloguesTemplatesExistAndEachGenderHasFourThatDiffer) {
    const auto& catalogue = KorvaniTest::Publish();
    for (const auto* list : {&catalogue.malesTemplates, &catalogue.femalesTemplates}) {
        for (const std::string& id : *list)
            EXPECT_TRUE(library_.Has(id)) << id;
    }
    for (G::Gender gender : {G::Gender::Male, G::Gender::Female}) {
        // Sets drop duplicates, so the checks below count different looks and different category
        // counts, not templates.
        std::set<std::string> looks;
        std::set<std::size_t> categoryCounts;
        std::size_t full = 0;
        for (const std::string& id : library_.TemplateIds()) {
            if (library_.Model(id).gender != gender)
                continue;
            const Engine::GameObject& figure = library_.Template(id);
            looks.insert(Look(figure));
            const auto categories = CharacterCustUtils::GetCustCategories(figure);
            categoryCounts.insert(categories.size());
            if (categories.size() == CharacterCustUtils::custCategories.size())
                ++full;
            // every category arrives with a worn item or nothing
            for (const auto& category : categories) {
                // GetCustItemNumber throws when no item is shown and no slot is empty, so not
                // throwing means the category has a readable starting state.
                EXPECT_NO_THROW(CharacterCustUtils::GetCustItemNumber(figure, category))
                    << id << category.label;
            }
        }
        EXPECT_GE(looks.size(), 4u);
        EXPECT_GE(categoryCounts.size(), 2u)
            << "templates should not all support the same number of categories";
        // No template may support the whole table; adding a selector for every category to one
        // would fail here.
        EXPECT_EQ(full, 0u);
    }
}

TEST_F(KitContent, FiftyDistinctTownspeopleMatchTheCatalogueWithPortraits) {
    const auto& catalogue = KorvaniTest::Publish();
    // Fatal on purpose, since the loop and the gender split below assume exactly fifty entries.
    ASSERT_EQ(catalogue.NPCs.size(), 50u);
    std::set<std::string> looks;
    for (std::size_t i = 0; i < catalogue.NPCs.size(); ++i) {
        const auto& npc = *catalogue.NPCs[i];
        ASSERT_TRUE(library_.Has(npc.prefab)) << npc.name;
        const CC::CharacterModelDef& model = library_.Model(npc.prefab);
        EXPECT_EQ(model.name, npc.name);
        // Catalogue order matters: indices 0 to 24 must be male and 25 to 49 female, so inserting
        // a person in the middle shifts the boundary.
        EXPECT_EQ(model.gender, i < 25 ? G::Gender::Male : G::Gender::Female) << npc.name;
        looks.insert(Look(library_.Template(npc.prefab)));
        const Engine::Picture* portrait = Engine::PictureLibrary::Shared().Find(npc.prefab);
        // Portraits are found under the same id as the model. The check is fatal because the
        // pointer is dereferenced next.
        ASSERT_NE(portrait, nullptr) << npc.prefab;
        EXPECT_GT(portrait->model.size(), 10u);
        for (const Engine::MeshPart& part : portrait->model)
            EXPECT_EQ(part.bone, -1);
    }
    // Fifty entries in the set mean that no two townspeople share a look.
    EXPECT_EQ(looks.size(), 50u);
}

TEST_F(KitContent, AFigureIsPickableAnimatedAndStandsOnTheGround) {
    Engine::Runtime rt;
    // An empty scene is enough: Instantiate only needs an active one to place the figure in.
    rt.scenes.Register("S", [](Engine::Scene&) {});
    rt.scenes.LoadNow("S");
    Engine::GameObject& figure = library_.Instantiate("npc_01", *rt.scenes.Active());
    EXPECT_EQ(figure.GetScene(), rt.scenes.Active());
    const Engine::Bounds bounds = Engine::RenderedBounds(figure);
    // The lowest rendered point may lie up to 0.03 above or below zero.
    EXPECT_NEAR(bounds.min.y, 0.0f, 0.03f);
    EXPECT_GT(bounds.max.y, 1.6f);
    const auto* collider = figure.GetComponent<Engine::BoxCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_GT(collider->size.y, 1.6f);
    EXPECT_NE(figure.GetComponent<Engine::FigureAnimator>(), nullptr);
    // Ids start at npc_00, so with fifty townspeople npc_50 is one past the end.
    EXPECT_THROW(library_.Instantiate("npc_50", *rt.scenes.Active()), G::ContentError);
}

// Broken content files: each fault names its file, its entry and what is wrong.
class KitLoaderErrors : public ::testing::Test {
  protected:
    // Gives the test its own copy of the four content files to damage. The test name in the path
    // keeps tests of this fixture apart.
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("korvani_kit_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_ / "characters");
        // Overwriting is required, not just convenient: SetUp is called again for each case below,
        // when the files already exist, and this is what undoes the previous edit.
        for (const char* name : {"body.json", "items.json", "templates.json", "townspeople.json"}) {
            std::filesystem::copy_file(std::filesystem::path(G::ContentDir()) / "characters" / name,
                                       dir_ / "characters" / name,
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Replaces the first `from` in the file by `to`.
    void Edit(const std::string& name, const std::string& from, const std::string& to) {
        const auto path = dir_ / "characters" / name;
        std::ifstream in(path);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Only the first match changes, so the order of entries in the content file decides which
        // one breaks. Replacing the first "gender": "male" in townspeople.json, for example, is
        // expected to hit npc_00.
        const auto at = text.find(from);
        // Guards against content that no longer holds the searched text. A fatal assertion leaves
        // only this function, so the calling test carries on with the unedited file.
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the loader reads it.
        std::ofstream(path) << text;
    }

    std::filesystem::path dir_;
};

TEST_F(KitLoaderErrors, EachFaultNamesFileEntryAndField) {
    // Each case makes one edit. Some replacements are valid elsewhere: shirt_tee is a real kind of
    // value for an item but not for a Hair slot, and hair_bob fails because the person already has
    // hair_short.
    struct Case {
        const char* file;
        const char* from;
        const char* to;
        const char* entry;  // a piece of the entry
        const char* what;   // a piece of the message
    } cases[] = {
        {"body.json", "\"parent\": \"upperArm.L\"", "\"parent\": \"wing\"", "bones[6]", "wing"},
        {"items.json", "\"bone\": \"head\"", "\"bone\": \"tail\"", "hair_short", "tail"},
        {"items.json", "\"#4A3222\"", "\"brown\"", "hair_short", "primary"},
        {"items.json", "\"category\": \"Beard\"", "\"category\": \"Moustache\"", "beard_full",
         "Moustache"},
        {"templates.json", "{\"item\": \"hair_short\"", "{\"item\": \"shirt_tee\"", "\"Hair\"",
         "not a Hair"},
        {"templates.json", "\"height\": 1.0,", "\"height\": 3.5,", "male_0", "height"},
        {"templates.json", "\"shown\": 0, \"slots\": [{\"item\": \"hair_short\"",
         "\"shown\": 9, \"slots\": [{\"item\": \"hair_short\"", "male_0", "shown"},
        {"townspeople.json", "[\"hair_short\", \"#4A3222\"]",
         "[\"hair_short\", \"#4A3222\"], [\"hair_bob\"]", "npc_00", "second Hair"},
        {"townspeople.json", "\"gender\": \"male\"", "\"gender\": \"other\"", "npc_00", "gender"},
    };
    for (const Case& c : cases) {
        // Restores all four files, so each case holds just its own fault and the error can't come
        // from an earlier one.
        SetUp();
        Edit(c.file, c.from, c.to);
        try {
            CC::CharacterKitLoader::Load(dir_.string());
            ADD_FAILURE() << "no error for " << c.file << ": " << c.to;
        } catch (const G::ContentError& e) {
            // The file is reported under content/characters/ even though it was loaded from the
            // temporary directory. This must match exactly, while entry and message are only
            // searched for a piece, leaving their wording free.
            EXPECT_EQ(e.File(), std::string("content/characters/") + c.file);
            EXPECT_NE(e.Entry().find(c.entry), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.what), std::string::npos) << e.what();
        }
    }
}

TEST_F(KitLoaderErrors, AMissingOrBrokenFileIsNamed) {
    // Replaces the whole file with JSON that stops inside an array, so parsing itself fails and
    // not a check of some entry.
    std::ofstream(dir_ / "characters" / "items.json") << "{\"items\": [";
    EXPECT_THROW(
        {
            try {
                // The inner catch checks the file name and rethrows, letting the outer macro still
                // confirm the exception type; without the rethrow it would report that nothing was
                // thrown.
                CC::CharacterKitLoader::Load(dir_.string());
            } catch (const G::ContentError& e) {
                EXPECT_EQ(e.File(), "content/characters/items.json");
                throw;
            }
        },
        G::ContentError);
    // Removes the copy in dir_, not the game's own content. A file that is absent must give the
    // same exception type as one that can't be parsed.
    std::filesystem::remove(dir_ / "characters" / "body.json");
    EXPECT_THROW(CC::CharacterKitLoader::Load(dir_.string()), G::ContentError);
}

}  // namespace
