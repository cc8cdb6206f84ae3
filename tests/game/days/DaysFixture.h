/*
 * Lets a test drive the days of the house by hand: relations and events go straight into the
 * static game data, the scene is loaded, and the managers found on the active scene's controller
 * are then called or read. What is planned before a load is what the scene start sees. When play
 * moves to "City", BuildTown puts an event manager and a jobs manager on "City Mgr" as well, so
 * the lookups work there once given that controller name. The windows are read and clicked through
 * the UI driver, and two shared counters report what the town was asked to do.
 */
#pragma once
// The house with its day: the hub, jobs and events, and a small town scene ("City") that carries
// what the town will give the event manager and the jobs (a clock, the two managers, a guests
// host on "City Mgr"), so that a shift or an outing can be followed from the house into the town.
#include <memory>
#include <string>
#include <vector>

#include "General/AdditionalAspectsMgr.h"
#include "General/AdditionalMenusMgr.h"
#include "General/CityHost.h"
#include "General/JobsMgr.h"
#include "General/KVEventMgr.h"
#include "General/Relation.h"
#include "General/RomanceStandardRelation.h"
#include "UI/EventPanel.h"
#include "UI/ObjectiveWindowStep.h"
#include "UI/SceneCanvas.h"
#include "UI/UIWidgets.h"
#include "UI/UIWindowsManager.h"
#include "game/house/HouseSceneFixture.h"

namespace DaysTest {

namespace G = Korvani::General;

// The town's side of an outing that runs out of time, counted.
class CountingCityHost : public Engine::ComponentOf<CountingCityHost, G::CityHost> {
  public:
    // Counts through a shared pointer, so the number can be read by whoever else holds it, even
    // after this component is gone.
    void RemoveGuests() override { ++*removed; }
    std::shared_ptr<int> removed = std::make_shared<int>(0);
};

class DaysFixture : public HouseTest::HouseSceneFixture {
  protected:
    // Only names the scenes and how to fill them. "HouseBuilding" stays empty, while "City" runs
    // BuildTown on the scene it is given.
    DaysFixture() {
        rt_.scenes.Register("HouseBuilding", [](Engine::Scene&) {});
        rt_.scenes.Register("City", [this](Engine::Scene& scene) { BuildTown(scene); });
    }

    // --- the game -------------------------------------------------------------------------
    static std::shared_ptr<const G::NPC> Npc(int i) {
        return G::GameParams::gameParams->NPCs.at(static_cast<std::size_t>(i));
    }
    // Takes the stars before the level, while Relation's constructor takes the level first:
    // Befriend(0, 1, 30) makes a relation of one star at level 30. Only a partner gets a date in
    // the romance part. Calling it twice for one person adds a second relation.
    static std::shared_ptr<G::Relation> Befriend(int npc, int stars, int level = 0,
                                                 bool partner = false, int romance = 0) {
        auto relation = std::make_shared<G::Relation>(
            Npc(npc), level, stars,
            std::make_unique<G::RomanceStandardRelation>(
                partner, romance,
                partner ? std::optional<G::KVDate>(G::KVDate(1, 9, 0)) : std::nullopt));
        G::GameData::relations.push_back(relation);
        return relation;
    }
    // Keeps the guests in the given order, which the pick-up steps and the first-guest rule of a
    // galant meal depend on. It makes no relations; a test that checks friendship has to call
    // Befriend too.
    static std::shared_ptr<G::KVEvent> Plan(const char* type, std::vector<int> guests,
                                            G::KVDate date) {
        std::vector<std::shared_ptr<const G::NPC>> people;
        for (int g : guests)
            people.push_back(Npc(g));
        auto evt = std::make_shared<G::KVEvent>(type, std::move(people), date);
        G::GameData::events.push_back(evt);
        return evt;
    }
    static const G::GameParamsContainer& Catalogue() { return *G::GameParams::gameParams; }
    static bool Attained(int goal) {
        return Catalogue().gameObjectives.at(static_cast<std::size_t>(goal))->IsAttained();
    }
    // Returns the static optional itself, so a test can reset it or change its step. It is empty
    // when no event runs; check it before using the arrow.
    static std::optional<G::KVEventData>& Running() {
        return G::SceneParams::allScenes.occuringEvent;
    }

    // --- the scene ------------------------------------------------------------------------
    template <class T>
    T& OnController(const char* name = "House Manager") {
        // Looks the component up anew on each call, in the scene active at that moment, so ask
        // again after a scene change instead of keeping the reference.
        Engine::GameObject* controller = rt_.scenes.Active()->Find(name);
        T* component = controller ? controller->GetComponent<T>() : nullptr;
        // Covers a missing controller as well as a missing component.
        if (component == nullptr)
            throw std::logic_error(std::string("no such component on ") + name);
        return *component;
    }
    G::AdditionalMenusMgr& Menus() { return OnController<G::AdditionalMenusMgr>(); }
    G::KVEventMgr& Events(const char* controller = "House Manager") {
        return OnController<G::KVEventMgr>(controller);
    }
    G::JobsMgr& Jobs(const char* controller = "House Manager") {
        return OnController<G::JobsMgr>(controller);
    }
    // Presses the labelled button; fails the test when there is none.
    void Press(const std::string& label) {
        // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
        ASSERT_TRUE(ui_.ClickLabelled(label)) << "no button \"" << label << "\"";
        ui_.Frames();
    }
    // Closes the topmost window by its close button.
    void CloseTop() {
        ui_.Frames();
        // The front of the list is the topmost window. At least one window must be open, as
        // front() on an empty list is undefined.
        ui_.Click(*ui_.Windows().front()->CloseButton());
        ui_.Frames();
    }
    // How many open windows show exactly this text.
    int WindowsSaying(const std::string& text) {
        // Counts matching visible labels, so a window that shows the text in two labels adds two.
        int n = 0;
        for (Korvani::UI::UIWindow* window : ui_.Windows()) {
            for (Engine::Label* label : window->VisibleLabels())
                n += label->text == text ? 1 : 0;
        }
        return n;
    }
    // The visible labels of the buttons of the topmost window, close button left out.
    std::vector<std::string> TopButtons() {
        std::vector<std::string> labels;
        auto windows = ui_.Windows();
        if (windows.empty())
            return labels;
        for (Engine::Button* b : windows.front()->VisibleButtons()) {
            if (b != windows.front()->CloseButton())
                labels.push_back(KorvaniTest::UITestDriver::LabelOf(*b));
        }
        return labels;
    }
    // An empty reference is ruled out first, before anything is asked of the object.
    bool IsShown(const Engine::ObjectRef& object) {
        return object && object->ActiveInHierarchy() && !object->IsDestroyed();
    }
    // Gives an empty reference when no panel exists, which IsShown reports as not shown.
    Engine::ObjectRef EventPanel(const char* controller = "House Manager") {
        auto* panel = Events(controller).eventPanel.Get();
        return panel ? panel->gameObject().GetRef() : Engine::ObjectRef{};
    }
    std::string ReminderText() {
        const Engine::Label* text = Jobs().countdownText.Get();
        return text && !text->gameObject().IsDestroyed() ? text->text : "";
    }

    static std::shared_ptr<const Engine::GameObject> FadeTemplate() {
        std::shared_ptr<Engine::GameObject> fade =
            Korvani::UI::UIWidgets::Root("Fade", {1920, 1080});
        Korvani::UI::UIWidgets::RectOf(*fade).Stretch();
        fade->AddComponent<Engine::Image>().color = Engine::Color::Clear();
        return fade;
    }
    // What the town gives the managers; removed guests and ended events are counted.
    void BuildTown(Engine::Scene& scene) {
        Engine::GameObject& canvas = Korvani::UI::SceneCanvas::Create(scene);
        Engine::GameObject& controller = scene.CreateObject("City Mgr");
        auto& windows = Korvani::UI::SceneCanvas::CreateWindowsManager(scene, &controller);
        auto& goals = controller.AddComponent<Korvani::UI::ObjectiveWindowStep>();
        goals.UIWindowsMan = Engine::RefTo(&windows);
        goals.canvasGO = canvas.GetRef();
        // Replaces the component's own counter with the fixture's, so the count can still be read
        // from the test.
        controller.AddComponent<CountingCityHost>().removed = townGuestsRemoved;
        auto& clock = controller.AddComponent<G::AdditionalAspectsMgr>();
        clock.UIWindowsMan = Engine::RefTo(&windows);
        clock.canvasGO = canvas.GetRef();
        auto& events = controller.AddComponent<G::KVEventMgr>();
        events.UIWindowsMan = Engine::RefTo(&windows);
        events.canvasGO = canvas.GetRef();
        events.additionalAspectsMgr = Engine::RefTo(&clock);
        auto& jobs = controller.AddComponent<G::JobsMgr>();
        jobs.UIWindowsMan = Engine::RefTo(&windows);
        jobs.canvasGO = canvas.GetRef();
        jobs.additionalAspectsMgr = Engine::RefTo(&clock);
        jobs.fadeImage = FadeTemplate();
        // Initialization starts once the components are attached and wired, with the clock ahead
        // of the two managers that refer to it.
        clock.Initialize();
        std::shared_ptr<int> ended = townEventsEnded;
        // The callback holds its own share of the counter and needs neither the scene nor the
        // fixture.
        events.Initialize([ended] { ++*ended; });
        jobs.Initialize();
    }
    std::shared_ptr<int> townGuestsRemoved = std::make_shared<int>(0);
    std::shared_ptr<int> townEventsEnded = std::make_shared<int>(0);
};

}  // namespace DaysTest
