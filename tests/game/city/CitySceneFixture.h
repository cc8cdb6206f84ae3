#pragma once
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "CharacterCust/CharacterCustData.h"
#include "CharacterCust/CharacterCustUtils.h"
#include "City/CityMgr.h"
#include "City/CityScene.h"
#include "City/TownContent.h"
#include "General/AdditionalAspectsMgr.h"
#include "General/GameData.h"
#include "General/SceneParams.h"
#include "engine/Camera.h"
#include "engine/MemoryStore.h"
#include "engine/Runtime.h"
#include "game/GameTestSupport.h"
#include "game/ui/UITestDriver.h"

namespace CityTest {

// A loaded game standing in front of its house, and a Runtime on the virtual clock whose "City"
// scene is the real one; the scenes the city leads to are empty.
class CitySceneFixture : public ::testing::Test {
  protected:
    CitySceneFixture() : ui_(rt_) {
        KorvaniTest::ResetGameData();
        Korvani::CharacterCust::CharacterCustUtils::Initialize();
        Korvani::General::GameData::characterCust =
            Korvani::CharacterCust::CharacterCustData::FromString("male;0;1_1_1_1_1_1_1_1_2");
        Korvani::General::SceneParams::city = {};
        rt_.SetStore(std::make_unique<Engine::MemoryStore>());
        rt_.scenes.Register("City", [](Engine::Scene& scene) {
            Korvani::City::BuildCityScene(scene, *KorvaniTest::Content()->town);
        });
        for (const char* other : {"House", "CharacterCust", "MainMenu"})
            rt_.scenes.Register(other, [](Engine::Scene&) {});
    }
    ~CitySceneFixture() override { Korvani::General::GameData::Assign({}); }

    const Korvani::City::TownContent& Town() const { return *KorvaniTest::Content()->town; }
    void Load() {
        rt_.scenes.LoadNow("City");
        ui_.Frames();
    }
    void Run(double seconds) { ui_.Frames(static_cast<int>(seconds * 60 + 0.5)); }
    Korvani::City::CityMgr& City() {
        return *rt_.scenes.Active()->Find("City Mgr")->GetComponent<Korvani::City::CityMgr>();
    }
    Engine::Camera& Camera() { return *Engine::Camera::Main(*rt_.scenes.Active()); }
    Engine::GameObject& Building(const std::string& name) {
        Engine::GameObject* building = rt_.scenes.Active()->Find(name);
        if (building == nullptr)
            throw std::out_of_range("the town has no building " + name);
        return *building;
    }
    // The town content's building of that object name.
    const Korvani::City::TownBuilding& TownBuilding(const std::string& name) const {
        if (name == Town().playerHouse.name)
            return Town().playerHouse;
        for (const auto* list :
             {&Town().namedBuildings, &Town().NPCsHouses, &Town().otherBuilding}) {
            for (const auto& building : *list) {
                if (building.name == name)
                    return building;
            }
        }
        throw std::out_of_range("the town has no building " + name);
    }
    static Engine::Vec2 Ground(const Engine::GameObject& object) {
        return Korvani::City::CityMgr::GroundPosition(object);
    }
    // Drives to the building and runs until the car has arrived; false if it never does.
    bool DriveTo(const std::string& name, double maxSeconds = 60) {
        City().GoTo(Building(name));
        for (int frame = 0; frame < maxSeconds * 60 && City().IsDriving(); ++frame)
            ui_.Frames();
        ui_.Frames();
        return !City().IsDriving();
    }
    // Starts the city in front of the building and arrives there at once (a drive of no leg).
    void ArriveAt(const std::string& name) {
        Korvani::General::SceneParams::city.currentBuildingPos = TownBuilding(name).position;
        Load();
        City().GoTo(Building(name));
        ui_.Frames();
    }
    std::string TopText() {
        const auto texts = ui_.TopTexts();
        return texts.empty() ? "" : texts.front();
    }

    Engine::Runtime rt_;
    KorvaniTest::UITestDriver ui_;
};

}  // namespace CityTest
