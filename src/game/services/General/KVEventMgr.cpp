/*
 * Runs the planned events in GameData::events one at a time, as steps with a countdown in minutes.
 * Initialize fails what can no longer run, launches or resumes an event, then leaves WaitForEvents
 * to launch later ones. ManageEvent takes a minute off after each unfrozen second;
 * EventStepSuccessful moves to the next step or completes the event, and OnStepTimedOut fails it.
 * The running event is shared state that other code may clear, so ManageEvent checks it again
 * after every wait.
 */
#include "General/KVEventMgr.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "General/AdditionalAspectsMgr.h"
#include "General/CityHost.h"
#include "General/GameData.h"
#include "General/GeneralUtils.h"
#include "General/HouseHost.h"
#include "General/KVEvent.h"
#include "General/Relation.h"
#include "General/RomanceStandardRelation.h"
#include "General/SceneParams.h"
#include "UI/EventPanel.h"
#include "UI/UIWindowsManager.h"
#include "engine/Scene.h"

namespace Korvani::General {

namespace {

constexpr int kGalantMealGoal = 8;
constexpr int kSixPeopleOutingGoal = 17;
constexpr std::int32_t kFriendGain = 40;
constexpr std::int32_t kRomanceGain = 10;
constexpr std::int32_t kPenalty = -20;

// Compares the pointers, not the contents, so the running event must be the same object as the one
// in GameData::events.
bool IsRunning(const std::shared_ptr<KVEvent>& evt) {
    const auto& running = SceneParams::allScenes.occuringEvent;
    return running && running->evt == evt;
}

// Pass a pointer of your own, never a reference to an element of the list: std::remove moves the
// elements while it still compares them with evt. An event not in the list changes nothing.
void RemoveFromPlanned(const std::shared_ptr<KVEvent>& evt) {
    auto& events = GameData::events;
    events.erase(std::remove(events.begin(), events.end(), evt), events.end());
}

// The scene this manager runs in ("House", "City").
bool InScene(const Engine::Component& component, const char* name) {
    const Engine::Scene* scene = component.gameObject().GetScene();
    return scene != nullptr && scene->Name() == name;
}

}  // namespace

// --- the rules ------------------------------------------------------------------------------

std::string KVEventMgr::StepCompletedText(std::int32_t step) {
    return "Step " + std::to_string(step) + " completed successfully";
}

std::string KVEventMgr::FailureText(const KVEvent& evt) {
    return "The event \"" + evt.GetDescription() +
           " \" has failed. As a result, the level of friendship/romance with each guest has "
           "decreased.";
}

std::string KVEventMgr::StepText(std::int32_t step, std::int32_t nSteps) {
    return "Step : " + std::to_string(step) + "/" + std::to_string(nSteps);
}

std::string KVEventMgr::MinLeftText(std::int32_t minLeft) {
    return std::to_string(minLeft) + " m left";
}

void KVEventMgr::ApplyCompletion(const KVEvent& evt) {
    // Every kind but the galant meal is a matter of friendship and counts for each guest.
    if (evt.eventType != KVEvent::kGalantMeal) {
        for (const auto& guest : evt.guests) {
            if (const auto relation = GeneralUtils::GetRelationWith(guest))
                relation->UpdateFriendLevel(kFriendGain);
        }
        return;
    }
    // A galant meal is with its first guest: partners reach the full bar, others come closer.
    if (const auto relation =
            evt.guests.empty() ? nullptr : GeneralUtils::GetRelationWith(evt.guests.front())) {
        // UpdateRomanceLevel takes a change, not a target, so partners get the gap up to
        // kMaxLevel: a level of 70 gets kMaxLevel - 70. A relation without a standard part counts
        // as not together and gets 10.
        const RomanceStandardRelation* romance = relation->Standard();
        if (romance != nullptr && romance->together)
            relation->UpdateRomanceLevel(Relation::kMaxLevel - romance->romanceLevel);
        else
            relation->UpdateRomanceLevel(kRomanceGain);
    }
    // The meal counts even when it has no guest or the first guest has no relation. The counter
    // stops at its largest value instead of overflowing.
    std::int32_t& meals = GameData::statistics.nGalantMealsSuccessful;
    if (meals < std::numeric_limits<std::int32_t>::max())
        ++meals;
    GeneralUtils::GameObjectiveIsAttained(kGalantMealGoal);
}

// Unlike completion, which looks only at the first guest of a galant meal, failure lowers the
// romance with every guest who has a relation.
void KVEventMgr::ApplyFailure(const KVEvent& evt) {
    const bool romance = evt.eventType == KVEvent::kGalantMeal;
    for (const auto& guest : evt.guests) {
        const auto relation = GeneralUtils::GetRelationWith(guest);
        if (relation == nullptr)
            continue;
        if (romance)
            relation->UpdateRomanceLevel(kPenalty);
        else
            relation->UpdateFriendLevel(kPenalty);
    }
}

// --- starting -------------------------------------------------------------------------------

void KVEventMgr::Initialize(std::function<void()> endEventAction) {
    // Stored before any routine starts, since a step that ends or times out may call it.
    endEvtAction = std::move(endEventAction);
    FailEventsThatCannotRun();
    const bool launched = LaunchEventDueNow();
    // LaunchEvent has already started the routine for a newly launched event, so this is only for
    // one carried over from an earlier scene.
    if (SceneParams::allScenes.occuringEvent && !launched)
        StartManaging();
    // This minute's starts were just handled by LaunchEventDueNow; the waiting routine looks only
    // at later ones.
    lastMinuteSeen_ = GameData::currDate;
    StartRoutine(WaitForEvents());
}

void KVEventMgr::FailEventsThatCannotRun() {
    auto& scenes = SceneParams::allScenes;
    const KVDate now = GameData::currDate;
    // From the last to the first: a failure removes only the event looked at.
    for (std::size_t i = GameData::events.size(); i-- > 0;) {
        // A copy, because FailEvent erases the list's own pointer and still needs the event
        // afterwards for the penalties.
        const std::shared_ptr<KVEvent> evt = GameData::events[i];
        // Read before ClearRunningEvent can change the answer. A running event is not failed for
        // its passed time alone, only when it was missed or abandoned.
        const bool running = IsRunning(evt);
        // After a night, a shift or an illness, whatever began before now was missed; an event
        // that starts this very minute was not, and runs.
        const bool missed = scenes.sleptOrWorkedOrDied &&
                            (running || evt->TimeEvtPassed() || evt->date.IsBefore(now));
        // An event whose time has passed without its running can never run: it fails rather
        // than stay planned for ever.
        const bool passed = !running && evt->TimeEvtPassed();
        // An abandoned event fails whatever its time, even if it could still run.
        const bool abandoned = evt == scenes.recentlyFailedEvent;
        if (!abandoned && !missed && !passed)
            continue;
        if (abandoned)
            scenes.recentlyFailedEvent = nullptr;
        // Frees the running slot, so that LaunchEventDueNow can fill it once the failures are
        // done.
        if (running)
            ClearRunningEvent();
        FailEvent(evt);
    }
    // An abandoned event that is no longer planned has nothing left to fail.
    scenes.recentlyFailedEvent = nullptr;
}

bool KVEventMgr::LaunchEventDueNow() {
    // An event carried over from the last scene keeps its place; nothing is launched beside it.
    if (SceneParams::allScenes.occuringEvent)
        return false;
    // After the failures, so that an event missed does not keep the one due now from running.
    for (std::size_t i = GameData::events.size(); i-- > 0;) {
        const std::shared_ptr<KVEvent> evt = GameData::events[i];
        // The event must still be in its first step by the clock. LaunchEvent then gives that step
        // its full duration, however much of it has gone by. The search runs from the end, so the
        // last such event in the list is taken.
        if (evt->HasStarted() && evt->GetStepFromCurrTime() == 1) {
            LaunchEvent(evt);
            return true;
        }
    }
    return false;
}

Engine::Routine KVEventMgr::WaitForEvents() {
    for (;;) {
        const KVDate& now = GameData::currDate;
        // Nothing is looked at while time is frozen, and lastMinuteSeen_ stays put, so no start
        // minute is lost to a freeze.
        if (!Frozen() && !now.EqualsDate(lastMinuteSeen_)) {
            std::shared_ptr<KVEvent> due;
            if (!SceneParams::allScenes.occuringEvent) {
                // The first event, in list order, that starts in a minute not looked at yet.
                for (const auto& evt : GameData::events) {
                    // The clock may move several minutes between two looks, so a range is tested,
                    // without its lower end and with its upper one: last seen 17:58 and now 18:01
                    // still finds an event at 18:00.
                    if (evt->date.IsAfter(lastMinuteSeen_) && evt->date.IsBeforeOrEquals(now)) {
                        due = evt;
                        break;
                    }
                }
            }
            // Moved on even while another event runs. An event that starts meanwhile is not
            // launched here later; the next Initialize decides whether it still starts or fails.
            lastMinuteSeen_ = now;
            if (due)
                LaunchEvent(due);
        }
        co_await Engine::WaitSeconds{1};
    }
}

void KVEventMgr::LaunchEvent(const std::shared_ptr<KVEvent>& evt) {
    // Must be set before StartManaging, because ManageEvent reads the running event without
    // checking that there is one.
    SceneParams::allScenes.occuringEvent = KVEventData{evt, 1, evt->GetStepDuration(1)};
    StartManaging();
}

void KVEventMgr::StartManaging() {
    // One event runs at a time: the routine of one abandoned in this scene goes with its panel.
    StopRoutine(manageEventCor);
    manageEventCor = StartRoutine(ManageEvent());
}

// --- running --------------------------------------------------------------------------------

Engine::Routine KVEventMgr::ManageEvent() {
    // The routine keeps its own pointer, so it notices both an event that was cleared and one
    // replaced by another.
    const std::shared_ptr<KVEvent> evt = SceneParams::allScenes.occuringEvent->evt;
    CreateEventUI(*evt);
    const bool outing =
        evt->eventType == KVEvent::kRestaurant || evt->eventType == KVEvent::kEntertainment;
    // Reported when the routine starts, not on success. The routine starts again in each scene the
    // event passes through, so the same goal may be reported more than once.
    if (outing && evt->guests.size() == KVEvent::kMaxGuests)
        GeneralUtils::GameObjectiveIsAttained(kSixPeopleOutingGoal);
    // The condition holds a Ref instead of this, so it can tell when the manager is gone and then
    // answers not frozen.
    const Engine::Ref<KVEventMgr> self = Engine::RefTo(this);
    const Engine::WaitUnfrozenSeconds second{1, [self] {
                                                 const KVEventMgr* manager = self.Get();
                                                 return manager != nullptr && manager->Frozen();
                                             }};
    for (;;) {
        // The player abandoned the event (a home party left or slept through): it is over here.
        if (!IsRunning(evt)) {
            DestroyEventUI();
            co_return;
        }
        DisplayRunningEvent();
        // Comes before the wait, so a party already at home does not lose a minute of its first
        // step.
        CompleteGoHomeStep();
        co_await second;
        // The event may have ended during the wait. Going round again lets the check at the top
        // remove the panel, and the reference below is taken only once the event is known to be
        // there.
        if (!IsRunning(evt))
            continue;
        KVEventData& running = *SceneParams::allScenes.occuringEvent;
        // With 2 minutes left the step goes on with 1; with 1 left it reaches 0 and the step is
        // over.
        if (--running.minLeft > 0)
            continue;
        // For these two steps running out of time is success; every other step that runs out fails
        // the event.
        if (evt->IsHomeParty() && (running.step == 2 || running.step == 3)) {
            // The party's waiting and its fun end with their minutes.
            EventStepSuccessful();
            // The guests who came to the player's house leave it.
            const Engine::Scene* scene = gameObject().GetScene();
            HouseHost* house = scene ? HouseHost::Find(*scene) : nullptr;
            // EventStepSuccessful may have emptied the running event, so it is checked first and
            // its step read afresh. Step 4 here means that step 3 has just ended.
            if (IsRunning(evt) && SceneParams::allScenes.occuringEvent->step == 4 && house &&
                SceneParams::house.idHouse == -1)
                house->StartRemovingGuests();
            continue;
        }
        OnStepTimedOut();
        co_return;
    }
}

// Called on every round of ManageEvent, but acts once: the success moves the step past 1. An
// idHouse of -1 stands for the player's own house.
void KVEventMgr::CompleteGoHomeStep() {
    const auto& running = SceneParams::allScenes.occuringEvent;
    if (!running || !running->evt->IsHomeParty() || running->step != 1 ||
        SceneParams::house.idHouse != -1 || !InScene(*this, "House"))
        return;
    // The party is at step 2, with that step's minutes, before the house is asked to bring in the
    // guests.
    EventStepSuccessful();
    DisplayRunningEvent();
    if (const Engine::Scene* scene = gameObject().GetScene()) {
        if (HouseHost* house = HouseHost::Find(*scene))
            house->StartInstantiatingGuests();
    }
}

void KVEventMgr::OnStepTimedOut() {
    // A copy that keeps the event alive: ClearRunningEvent drops the running one, and FailEvent
    // needs it after that.
    const std::shared_ptr<KVEvent> evt = SceneParams::allScenes.occuringEvent->evt;
    // In the town the guests riding along get out.
    if (InScene(*this, "City")) {
        if (CityHost* city = CityHost::Find(*gameObject().GetScene()))
            city->RemoveGuests();
    }
    // Comes after RemoveGuests, so city.guests is still untouched while the city host works.
    ClearRunningEvent();
    DestroyEventUI();
    FailEvent(evt);
    // Runs a copy, so the action may replace endEvtAction while it runs. It comes last, when the
    // event is already gone from the running slot and the list.
    if (std::function<void()> end = endEvtAction)
        end();
}

void KVEventMgr::ClearRunningEvent() {
    SceneParams::city.guests.clear();
    SceneParams::allScenes.occuringEvent.reset();
}

void KVEventMgr::EventStepSuccessful() {
    auto& running = SceneParams::allScenes.occuringEvent;
    if (!running || !running->evt)
        return;
    // Kept past running.reset(), which would otherwise leave no pointer to the event here.
    const std::shared_ptr<KVEvent> evt = running->evt;
    // The window names the step just done, before the number goes up: at step 2 of 5 it says step
    // 2, then step 3 starts with its own full minutes. Minutes left over from step 2 are not
    // carried on.
    if (running->step < evt->GetNSteps()) {
        ShowOk(StepCompletedText(running->step));
        running->step += 1;
        running->minLeft = evt->GetStepDuration(running->step);
        DisplayRunningEvent();
        return;
    }
    ShowOk(kCompletedText);
    ApplyCompletion(*evt);
    // Completion can be reported from outside while ManageEvent waits; stopping it ends the
    // countdown for this event.
    StopRoutine(manageEventCor);
    RemoveFromPlanned(evt);
    running.reset();
    DestroyEventUI();
    if (std::function<void()> end = endEvtAction)
        end();
}

// Leaves the running slot alone, so a caller failing the running event must call ClearRunningEvent
// first.
void KVEventMgr::FailEvent(const std::shared_ptr<KVEvent>& evt) {
    ShowWindowEventFailure(*evt);
    RemoveFromPlanned(evt);
    ApplyFailure(*evt);
}

void KVEventMgr::ShowWindowEventFailure(const KVEvent& evt) {
    ShowOk(FailureText(evt));
}

void KVEventMgr::ShowOk(const std::string& text) {
    UIWindowsMan->CreateOkStyleWindow(
        Canvas(), text, "Ok", [] {}, true);
}

// --- the event panel ------------------------------------------------------------------------

void KVEventMgr::CreateEventUI(const KVEvent& evt) {
    // ManageEvent may start again in the same scene; removing the old panel and text first
    // prevents a second pair.
    DestroyEventUI();
    Engine::GameObject& panel = UIWindowsMan->CreateEventPanel(Canvas());
    eventPanel = Engine::RefTo(panel.GetComponent<UI::EventPanel>());
    if (UI::EventPanel* p = eventPanel.Get(); p && p->titleEvent)
        p->titleEvent->text = evt.GetTitle();
    Engine::GameObject& instruction = UIWindowsMan->CreateEventInstructionText(Canvas());
    instructionText = Engine::RefTo(instruction.GetComponent<Engine::Label>());
    // Heads-up texts lie under every window, open or opened later, wherever they appear.
    instruction.SetAsFirstSibling();
    panel.SetAsFirstSibling();
    // The house may have hidden the display before this event began; the new panel then starts
    // hidden too.
    panel.SetActive(eventUIShown_);
    instruction.SetActive(eventUIShown_);
}

void KVEventMgr::DestroyEventUI() {
    if (UI::EventPanel* panel = eventPanel.Get())
        Engine::Destroy(&panel->gameObject());
    if (Engine::Label* text = instructionText.Get())
        Engine::Destroy(&text->gameObject());
    // Emptied at once, so that later updates do not reach the old panel or text.
    eventPanel = {};
    instructionText = {};
}

void KVEventMgr::DisplayRunningEvent() {
    const auto& running = SceneParams::allScenes.occuringEvent;
    // While time is frozen the panel keeps its last texts.
    if (!running || Frozen())
        return;
    const KVEvent& evt = *running->evt;
    const std::int32_t n = evt.GetNSteps();
    if (UI::EventPanel* panel = eventPanel.Get()) {
        if (panel->stepText)
            panel->stepText->text = StepText(running->step, n);
        // The casts avoid whole-number division: step 2 of 5 gives 0.4, not 0. The bar shows the
        // step reached, so it is full during the last step.
        if (panel->stepProgressBar)
            panel->stepProgressBar->SetValue(static_cast<float>(running->step) /
                                             static_cast<float>(n));
        if (panel->textMinLeft)
            panel->textMinLeft->text = MinLeftText(running->minLeft);
    }
    if (Engine::Label* text = instructionText.Get())
        text->text = evt.GetInstruction(running->step);
}

// The choice is remembered even when no event runs and applies to the next panel created.
void KVEventMgr::ShowEventUI() {
    eventUIShown_ = true;
    if (UI::EventPanel* panel = eventPanel.Get())
        panel->gameObject().SetActive(true);
    if (Engine::Label* text = instructionText.Get())
        text->gameObject().SetActive(true);
}

void KVEventMgr::HideEventUI() {
    eventUIShown_ = false;
    if (UI::EventPanel* panel = eventPanel.Get())
        panel->gameObject().SetActive(false);
    if (Engine::Label* text = instructionText.Get())
        text->gameObject().SetActive(false);
}

// --- helpers --------------------------------------------------------------------------------

bool KVEventMgr::Frozen() const {
    // As with the job reminder, a missing clock manager means that time runs.
    const AdditionalAspectsMgr* clock = additionalAspectsMgr.Get();
    return clock != nullptr && clock->timeFrozen;
}

// Windows and heads-up texts of this manager all go through here, so a scene that set no canvas
// stops with a clear error instead of a null reference.
Engine::GameObject& KVEventMgr::Canvas() const {
    Engine::GameObject* canvas = canvasGO.Get();
    if (canvas == nullptr)
        throw std::logic_error("the event manager has no canvas");
    return *canvas;
}

}  // namespace Korvani::General
