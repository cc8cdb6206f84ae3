/*
 * Gives a test the real house scene to play in, with saves going to memory. The constructor resets
 * the game data, hands the store to the Runtime and registers the scenes; a test then changes
 * GameData or SceneParams as it needs and calls Load, which builds the house from them. After that
 * Run lets time pass, and Manager, Article and Needs give access to the result. GameData is static
 * and outlives the fixture, so the destructor puts default data back.
 */
#pragma once
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "CharacterCust/CharacterCustData.h"
#include "CharacterCust/CharacterCustUtils.h"
#include "General/AdditionalAspectsMgr.h"
#include "General/GameData.h"
#include "House/HouseManager.h"
#include "House/HouseScene.h"
#include "HouseRepresentation/HouseRepresenter.h"
#include "engine/MemoryStore.h"
#include "engine/Runtime.h"
#include "game/GameTestSupport.h"
#include "game/ui/UITestDriver.h"

namespace HouseTest {

// A loaded game and a Runtime on the virtual clock whose "House" scene is the real one.
class HouseSceneFixture : public ::testing::Test {
  protected:
    HouseSceneFixture() : ui_(rt_) {
        KorvaniTest::ResetGameData();
        Korvani::CharacterCust::CharacterCustUtils::Initialize();
        Korvani::General::GameData::characterCust =
            Korvani::CharacterCust::CharacterCustData::FromString("male;0;1_1_1_1_1_1_1_1_2");
        auto store = std::make_unique<Engine::MemoryStore>();
        // The Runtime takes ownership on the next line, so the pointer is kept here for tests that
        // read keys or make writes fail.
        store_ = store.get();
        rt_.SetStore(std::move(store));
        rt_.scenes.Register("House", [](Engine::Scene& scene) {
            Korvani::House::BuildHouseScene(scene, *KorvaniTest::Content()->house);
        });
        // Tests that leave the house just need a scene of this name to arrive in.
        rt_.scenes.Register("City", [](Engine::Scene&) {});
        rt_.scenes.Register("MainMenu", [](Engine::Scene&) {});
    }
    ~HouseSceneFixture() override { Korvani::General::GameData::Assign({}); }

    void Load() { rt_.scenes.LoadNow("House"); }
    // Sixty frames make a second. Adding 0.5 rounds to the nearest frame, so 0.1 gives 6 and 5.1
    // gives 306 even if the product comes out slightly low.
    void Run(double seconds) { ui_.Frames(static_cast<int>(seconds * 60 + 0.5)); }
    // Looked up on each call because a new load builds a new manager; a reference kept from before
    // a load must not be used after it.
    Korvani::House::HouseManager& Manager() {
        return *rt_.scenes.Active()
                    ->Find("House Manager")
                    ->GetComponent<Korvani::House::HouseManager>();
    }
    std::shared_ptr<Korvani::HouseRepresentation::HouseArticle> Article(int id, int nth = 0) {
        for (const auto& a : Manager().houseRepresenter->houseArticles) {
            // nth goes down only on articles with the right id, because && stops at the first
            // false part. The result is null if there are too few of them.
            if (a->id == id && nth-- == 0)
                return a;
        }
        return nullptr;
    }
    std::string TopText() {
        const auto texts = ui_.TopTexts();
        return texts.empty() ? "" : texts.front();
    }
    // Whether an open window shows a text starting with `start`.
    bool AnyWindowSays(const std::string& start) {
        for (Korvani::UI::UIWindow* window : ui_.Windows()) {
            for (Engine::Label* label : window->VisibleLabels()) {
                if (label->text.rfind(start, 0) == 0)
                    return true;
            }
        }
        return false;
    }
    Korvani::General::FundamentalLevels& Needs() {
        return Korvani::General::GameData::fundamentalLevels;
    }

    Engine::Runtime rt_;
    Engine::MemoryStore* store_ = nullptr;
    KorvaniTest::UITestDriver ui_;
};

}  // namespace HouseTest
