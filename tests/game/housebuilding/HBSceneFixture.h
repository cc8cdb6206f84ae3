#pragma once
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "CharacterCust/CharacterCustData.h"
#include "CharacterCust/CharacterCustUtils.h"
#include "General/GameData.h"
#include "House/HouseContent.h"
#include "House/HouseManager.h"
#include "House/HouseScene.h"
#include "HouseBuilding/HBManager.h"
#include "HouseBuilding/HBScene.h"
#include "HouseBuilding/HouseArticlePool.h"
#include "HouseRepresentation/HouseRepresenter.h"
#include "engine/Camera.h"
#include "engine/MemoryStore.h"
#include "engine/MeshRenderer.h"
#include "engine/Runtime.h"
#include "game/GameTestSupport.h"
#include "game/ui/UITestDriver.h"

namespace HBTest {

// A loaded game and a Runtime on the virtual clock whose "HouseBuilding" and "House" scenes are
// the real ones. The pointer is driven as a player's finger: presses, holds and releases at the
// screen points of floor positions.
class HBSceneFixture : public ::testing::Test {
  protected:
    HBSceneFixture() : ui_(rt_) {
        KorvaniTest::ResetGameData();
        Korvani::CharacterCust::CharacterCustUtils::Initialize();
        Korvani::General::GameData::characterCust =
            Korvani::CharacterCust::CharacterCustData::FromString("male;0;1_1_1_1_1_1_1_1_2");
        rt_.SetStore(std::make_unique<Engine::MemoryStore>());
        rt_.scenes.Register("HouseBuilding", [](Engine::Scene& scene) {
            Korvani::HouseBuilding::BuildHouseBuildingScene(scene, *KorvaniTest::Content()->house);
        });
        rt_.scenes.Register("House", [](Engine::Scene& scene) {
            Korvani::House::BuildHouseScene(scene, *KorvaniTest::Content()->house);
        });
        rt_.scenes.Register("City", [](Engine::Scene&) {});
        rt_.scenes.Register("MainMenu", [](Engine::Scene&) {});
    }
    ~HBSceneFixture() override { Korvani::General::GameData::Assign({}); }

    void Load() {
        rt_.scenes.LoadNow("HouseBuilding");
        ui_.Frames(2);
    }
    Korvani::HouseBuilding::HBManager& Manager() {
        return *rt_.scenes.Active()
                    ->Find("House Building Manager")
                    ->GetComponent<Korvani::HouseBuilding::HBManager>();
    }
    Korvani::HouseRepresentation::HouseRepresenter& House() { return *Manager().houseRepresenter; }
    static const Korvani::House::HouseContent& Content() { return *KorvaniTest::Content()->house; }
    // Shop index of a catalogue id.
    static std::int32_t ShopIndexOf(std::int32_t id) {
        const auto& articles = Content().articlePool->articles;
        for (std::size_t i = 0; i < articles.size(); ++i) {
            if (articles[i]->name == std::to_string(id))
                return static_cast<std::int32_t>(i);
        }
        return -1;
    }

    // Screen point of the centre of a grid cell on the floor.
    Engine::Vec2 ScreenOfCell(Korvani::General::Vector2Int cell) {
        const auto& grid = Content().grid;
        const Engine::Vec3 world{
            grid.center.x + grid.cellSize * (static_cast<float>(cell.x) + 0.5f), 0,
            grid.center.y + grid.cellSize * (static_cast<float>(cell.y) + 0.5f)};
        const Engine::Vec3 s =
            Engine::Camera::Main(*rt_.scenes.Active())->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // A finger put down over the cell, held for a frame, and lifted.
    void TouchCell(Korvani::General::Vector2Int cell) {
        const Engine::Vec2 at = ScreenOfCell(cell);
        rt_.input.PressPointer(at);
        ui_.Frames(2);
        rt_.input.ReleasePointer(at);
        ui_.Frames(1);
    }
    // Presses at `from`, moves over the cells to `to` one frame each, and lifts there.
    void DragCells(Korvani::General::Vector2Int from, Korvani::General::Vector2Int to) {
        rt_.input.PressPointer(ScreenOfCell(from));
        ui_.Frames(1);
        rt_.input.MovePointer(ScreenOfCell(to));
        ui_.Frames(2);
        rt_.input.ReleasePointer(ScreenOfCell(to));
        ui_.Frames(1);
    }
    bool Click(const std::string& label) { return ui_.ClickLabelled(label); }
    void Run(double seconds) { ui_.Frames(static_cast<int>(seconds * 60 + 0.5)); }
    // A tap on an article where it shows on the screen (its bounds' centre), as `tap-object`.
    void TapArticle(std::int32_t id, int nth = 0) {
        const auto article = Article(id, nth);
        ASSERT_NE(article, nullptr) << "no article " << id;
        const Engine::Vec3 centre = Engine::RenderedBounds(*article->gameObject).Center();
        const Engine::Vec3 s =
            Engine::Camera::Main(*rt_.scenes.Active())->WorldToScreenPoint(centre);
        ui_.Tap({s.x, s.y});
    }
    // Chooses an article in the shop (its page first) and starts placing it.
    void StartPlacing(std::int32_t id) {
        auto& m = Manager();
        m.ShowShopPage(ShopIndexOf(id) / m.shopPageSize);
        ui_.Frames(1);
        Engine::GameObject* slot = rt_.scenes.Active()->Find("Shop " + std::to_string(id));
        ASSERT_NE(slot, nullptr);
        ui_.Tap(ui_.CentreOf(*slot));
        ASSERT_EQ(m.numArticleSel, ShopIndexOf(id));
        ASSERT_TRUE(Click("Try"));
    }
    std::shared_ptr<Korvani::HouseRepresentation::HouseArticle> Article(int id, int nth = 0) {
        for (const auto& a : House().houseArticles) {
            if (a->id == id && nth-- == 0)
                return a;
        }
        return nullptr;
    }
    std::string TopText() {
        const auto texts = ui_.TopTexts();
        return texts.empty() ? "" : texts.front();
    }

    Engine::Runtime rt_;
    KorvaniTest::UITestDriver ui_;
};

}  // namespace HBTest
