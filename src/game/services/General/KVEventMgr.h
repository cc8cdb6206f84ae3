#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "General/KVDate.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/ui/Label.h"

namespace Korvani::UI {
class EventPanel;
class UIWindowsManager;
}  // namespace Korvani::UI

namespace Korvani::General {

class AdditionalAspectsMgr;
class KVEvent;

// The planned events of the house and the town: when an event's start minute comes it runs as a
// sequence of timed steps, shown in the event panel ("Step : 2/5", a bar, "17 m left") with the
// step's instruction. The town and the house report a step done (EventStepSuccessful); a step
// whose minutes run out fails the event. A completed event raises the friendship (or, for a
// galant meal, the romance) with its guests, a failed one lowers it.
//
// The running event lives in SceneParams::allScenes.occuringEvent, so it survives scene changes;
// each house and town scene has one manager, which picks it up in Initialize. The town scene:
//     eventMgr.Initialize(closeTheBuildingWindow);   // at its start
//     eventMgr.EventStepSuccessful();                 // a pick-up, the venue, a drop-off
//     a General::CityHost on "City Mgr"               // RemoveGuests when an outing times out
class KVEventMgr : public Engine::ComponentOf<KVEventMgr> {
  public:
    static constexpr const char* kCompletedText =
        "Event completed successfully. As a result, the level of friendship/romance with each "
        "guest has increased.";

    // --- set by the scene -------------------------------------------------------------------
    Engine::Ref<UI::UIWindowsManager> UIWindowsMan;
    Engine::ObjectRef canvasGO;
    Engine::Ref<AdditionalAspectsMgr> additionalAspectsMgr;

    // --- run-time state ---------------------------------------------------------------------
    Engine::RoutineHandle manageEventCor;
    std::function<void()> endEvtAction;          // the scene's, run whenever the running event ends
    Engine::Ref<UI::EventPanel> eventPanel;      // while an event runs
    Engine::Ref<Engine::Label> instructionText;  // while an event runs

    // At the scene's start: fails the events that can no longer run (abandoned, missed during
    // sleep, work or illness, or passed), launches one whose first step is due, picks up the
    // running one, and starts waiting for the next start minute.
    void Initialize(std::function<void()> endEventAction);
    // The running event's current step is done: the next one starts with its full minutes, or
    // the event is complete. Nothing happens when no event runs.
    void EventStepSuccessful();
    // The event panel and the instruction text (while an event runs); the house hides them while
    // a furniture action runs.
    void ShowEventUI();
    void HideEventUI();

    // --- the rules --------------------------------------------------------------------------
    static std::string StepCompletedText(std::int32_t step);
    // "The event \"<description> \" has failed. As a result, ..."
    static std::string FailureText(const KVEvent& evt);
    static std::string StepText(std::int32_t step, std::int32_t nSteps);
    static std::string MinLeftText(std::int32_t minLeft);
    // What a completed or a failed event does to the guests' relations (and the galant meals
    // counted, goal 8 reached); a guest without a relation is left out.
    static void ApplyCompletion(const KVEvent& evt);
    static void ApplyFailure(const KVEvent& evt);

  private:
    // At the scene's start: the events that can no longer run fail; then the one whose first
    // step is due now, if any and if none runs, is launched.
    void FailEventsThatCannotRun();
    bool LaunchEventDueNow();
    void LaunchEvent(const std::shared_ptr<KVEvent>& evt);
    // Starts the running event's routine (ManageEvent).
    void StartManaging();
    void FailEvent(const std::shared_ptr<KVEvent>& evt);
    void ShowWindowEventFailure(const KVEvent& evt);
    // The running event ends as on a timeout, before it fails: nobody rides along any more.
    void ClearRunningEvent();
    void ShowOk(const std::string& text);
    Engine::Routine WaitForEvents();
    Engine::Routine ManageEvent();
    void CreateEventUI(const KVEvent& evt);
    void DestroyEventUI();
    void DisplayRunningEvent();
    // At the player's own house a home party's first step ("Go home") is done at once.
    void CompleteGoHomeStep();
    void OnStepTimedOut();
    bool Frozen() const;
    Engine::GameObject& Canvas() const;

    bool eventUIShown_ = true;
    // The last minute the waiting routine has looked at: each minute is looked at once, however
    // the frames fall.
    KVDate lastMinuteSeen_;
};

}  // namespace Korvani::General
