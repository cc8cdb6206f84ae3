#include "General/GameScenes.h"

#include <exception>
#include <string>

#include "CharacterCust/CharacterCustScene.h"
#include "City/CityScene.h"
#include "General/ChooseGenderMgr.h"
#include "General/ContentError.h"
#include "General/GameContent.h"
#include "General/GameParams.h"
#include "General/MainMenuMgr.h"
#include "General/ProblemReport.h"
#include "General/SaveFormatError.h"
#include "General/SceneParams.h"
#include "House/HouseScene.h"
#include "HouseBuilding/HBScene.h"
#include "engine/KeyValueStore.h"
#include "engine/Runtime.h"

namespace Korvani {

namespace {

void OpenMainMenu() {
    Engine::Runtime::Instance().scenes.LoadScene("MainMenu");
}

// The house, city and house-building scenes start only with a published catalogue (the
// program was started in the main menu); otherwise they open the main menu.
bool CatalogueOrMainMenu() {
    if (General::GameParams::gameParams)
        return true;
    OpenMainMenu();
    return false;
}

void BuildHouse(Engine::Scene& scene, const General::GameContent& content) {
    if (CatalogueOrMainMenu())
        House::BuildHouseScene(scene, *content.house);
}

void BuildCity(Engine::Scene& scene, const General::GameContent& content) {
    if (!CatalogueOrMainMenu())
        return;
    if (!content.town)
        throw std::logic_error("the content handed to the scenes has no town");
    City::BuildCityScene(scene, *content.town);
}

void BuildHouseBuilding(Engine::Scene& scene, const General::GameContent& content) {
    if (CatalogueOrMainMenu())
        HouseBuilding::BuildHouseBuildingScene(scene, *content.house);
}

// Why a place could not open, in plain words (empty when there are none), for the player; data
// faults (a damaged save, content, the store) are expected, anything else is also reported as a
// programming error. The details go to stderr.
std::string Describe(const std::string& context, const std::exception_ptr& error, bool& expected) {
    expected = true;
    try {
        std::rethrow_exception(error);
    } catch (const General::SaveFormatError& e) {
        General::ProblemReport::LogDetails(context, e);
        return "your saved game could not be read";
    } catch (const General::ContentError& e) {
        General::ProblemReport::LogDetails(context, e);
        return General::ProblemReport::Reason(e);
    } catch (const Engine::StoreError& e) {
        General::ProblemReport::LogDetails(context, e);
        return General::ProblemReport::Reason(e);
    } catch (...) {
        expected = false;
        return {};
    }
}

// A scene whose builder failed (the engine leaves it empty): the main menu opens with a message.
void OnLoadError(const std::string& name, const std::exception_ptr& error) {
    Engine::Runtime& rt = Engine::Runtime::Instance();
    bool expected = false;
    const std::string reason = Describe("starting scene " + name, error, expected);
    if (!expected)
        rt.ReportError("starting scene " + name, error);
    if (name == "MainMenu")
        return;  // nowhere safer to go; the error is reported
    General::SceneParams::mainMenu.pendingMessage = "Sorry, this place could not be opened" +
                                                    (reason.empty() ? "" : ": " + reason) +
                                                    ". You are back at the main menu.";
    OpenMainMenu();
}

// A scene that fails while it runs leaves the player on a broken screen: the main menu opens with
// a message instead (the game in memory is given up; the store keeps the last night's save).
void OnRunError(const std::string& name, const std::string& where,
                const std::exception_ptr& error) {
    if (name == "MainMenu")
        return;  // nowhere safer to go; the error is reported
    bool expected = false;
    const std::string reason =
        Describe("running scene " + name + " (" + where + ")", error, expected);
    General::SceneParams::mainMenu.pendingMessage =
        "Sorry, something went wrong here" + (reason.empty() ? "" : ": " + reason) +
        ". You are back at the main menu; your game is as it was after your last night's sleep.";
    OpenMainMenu();
}

}  // namespace

void RegisterGameScenes(Engine::SceneManager& scenes,
                        const std::shared_ptr<const General::GameContent>& content) {
    if (!content) {
        throw std::invalid_argument("RegisterGameScenes: no content");
    }
    scenes.Register("MainMenu", [content](Engine::Scene& scene) {
        General::MainMenuMgr::BuildScene(scene, content);
    });
    scenes.Register("Gender", &General::ChooseGenderMgr::BuildScene);
    scenes.Register("CharacterCust", &CharacterCust::BuildCharacterCustScene);
    scenes.Register("House", [content](Engine::Scene& scene) { BuildHouse(scene, *content); });
    scenes.Register("City", [content](Engine::Scene& scene) { BuildCity(scene, *content); });
    scenes.Register("HouseBuilding",
                    [content](Engine::Scene& scene) { BuildHouseBuilding(scene, *content); });
    scenes.onLoadError = &OnLoadError;
    scenes.onRunError = &OnRunError;
}

}  // namespace Korvani
