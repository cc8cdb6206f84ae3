/*
 * Runs the form on which the player plans an event. Open resets the guests and time, writes the
 * first texts and ties each button to a method, which then changes one part of the plan and
 * refreshes its text. Guests and time are kept as members, while the type and the day exist only
 * as label texts that Confirm reads back. Choices from a list go through Choose, which builds a
 * chooser window and passes back the index pressed. Confirm builds the event, has it checked
 * against the current date and the events already planned, and only then changes the game data,
 * closes the form and reopens the events list.
 */
#include "General/EventPlanner.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "General/AdditionalMenusMgr.h"
#include "General/GameData.h"
#include "General/GeneralUtils.h"
#include "General/KVEvent.h"
#include "UI/ContainerFill.h"
#include "UI/MultiButtonsWindWT.h"
#include "UI/NewEventWindow.h"
#include "UI/UIStyle.h"
#include "UI/UIWindowsManager.h"

namespace Korvani::General {

namespace {

// Objective numbers that Confirm reports: the first for every event kept, the second in addition
// when that event is a galant meal.
constexpr int kOrganizeEventGoal = 4;
constexpr int kOrganizeGalantMealGoal = 7;

// A missing label is skipped without an error, unlike a missing button, which makes Wire throw.
void SetText(const Engine::Ref<Engine::Label>& label, const std::string& text) {
    if (Engine::Label* l = label.Get())
        l->text = text;
}

// Reads a choice back from the form, where the label is the only place the type and the day are
// kept.
std::string TextOf(const Engine::Ref<Engine::Label>& label) {
    const Engine::Label* l = label.Get();
    return l ? l->text : std::string();
}

}  // namespace

// --- opening --------------------------------------------------------------------------------

void EventPlanner::Open(UI::NewEventWindow& window, AdditionalMenusMgr& menus) {
    // Both references must be set before ShowGuests below, which reaches the form through Window()
    // and would throw without it.
    window_ = Engine::RefTo(&window);
    menus_ = Engine::RefTo(&menus);
    guests.clear();
    time = {};
    SetText(window.eventType, EventPlan::kTypeTitles[0]);
    SetText(window.eventDay, EventPlan::kToday);
    SetText(window.eventTime, EventPlan::TimeText(time));
    ShowGuests();
    // Wire adds a handler at each call and removes none, so Open is meant to run once per window.
    Wire(window.addGuestButton, [](EventPlanner& p) { p.AddGuest(); });
    Wire(window.removeGuestButton, [](EventPlanner& p) { p.RemoveGuest(); });
    Wire(window.changeType, [](EventPlanner& p) { p.ChangeType(); });
    Wire(window.leftTime, [](EventPlanner& p) { p.StepTime(false); });
    Wire(window.rightTime, [](EventPlanner& p) { p.StepTime(true); });
    Wire(window.leftDay, [](EventPlanner& p) { p.StepDay(false); });
    Wire(window.rightDay, [](EventPlanner& p) { p.StepDay(true); });
    Wire(window.confirm, [](EventPlanner& p) { p.Confirm(); });
}

template <class Press>
void EventPlanner::Wire(const Engine::Ref<Engine::Button>& button, Press press) {
    Engine::Button* b = button.Get();
    if (b == nullptr)
        throw std::logic_error("the planner's form lacks a button");
    // The handler holds a checked reference instead of a bare this, so a press that comes after
    // the planner has gone does nothing.
    Engine::Ref<EventPlanner> self = Engine::RefTo(this);
    b->AddClickHandler([self, press] {
        if (EventPlanner* planner = self.Get())
            press(*planner);
    });
}

// --- the choosers ---------------------------------------------------------------------------

void EventPlanner::Choose(const std::string& title, const std::vector<std::string>& labels,
                          std::function<void(std::size_t)> choose) {
    UI::UIWindowsManager& factory = *Menus().UIWindowsMan;
    Engine::GameObject& root = factory.CreateMultiButtonsWindWT(*Menus().canvasGO, title);
    auto* chooser = root.GetComponent<UI::MultiButtonsWindWT>();
    if (chooser == nullptr || !chooser->container)
        throw std::logic_error("the window factory made a chooser without its container");
    Engine::Ref<UI::MultiButtonsWindWT> chooserRef = Engine::RefTo(chooser);
    // All entries share one copy of the callback, which lives as long as any of their handlers
    // does.
    auto shared = std::make_shared<std::function<void(std::size_t)>>(std::move(choose));
    // This lambda may refer to the locals because it is used within Choose. The click handlers
    // inside it run later, so they capture copies only.
    const auto fill = [&](Engine::GameObject& entry, int i) {
        const auto index = static_cast<std::size_t>(i);
        AdditionalMenusMgr::SetEntry(entry, labels[index], UI::Style::kPrimary,
                                     [shared, chooserRef, index] {
                                         (*shared)(index);
                                         // The choice is applied before the chooser closes, and
                                         // the reference is looked up again because the window may
                                         // have gone in the meantime.
                                         if (UI::MultiButtonsWindWT* w = chooserRef.Get())
                                             w->Close();
                                     });
    };
    UI::ContainerFill::Fill(*chooser->container, static_cast<int>(labels.size()), fill);
}

void EventPlanner::ChangeType() {
    std::vector<std::string> titles(EventPlan::kTypeTitles.begin(), EventPlan::kTypeTitles.end());
    Engine::Ref<EventPlanner> self = Engine::RefTo(this);
    // The chosen title is written to the label and nowhere else. Confirm turns it back into an
    // event type, so these titles must stay ones that GetEventTypeFromTitle knows.
    Choose("Event type", titles, [self, titles](std::size_t i) {
        if (EventPlanner* planner = self.Get())
            SetText(planner->Window().eventType, titles[i]);
    });
}

void EventPlanner::AddGuest() {
    // With the list already full, the player gets the message and no chooser opens.
    if (guests.size() >= KVEvent::kMaxGuests) {
        ShowOk(EventPlan::kTooManyGuests);
        return;
    }
    // Only friends (a relation of 0 stars or more), each invited once.
    std::vector<std::shared_ptr<const NPC>> offered;
    for (const auto& person : GeneralUtils::GetFriendsOfAtLeast(0)) {
        // People are compared by shared pointer, so two friends with the same name count as
        // different guests.
        if (std::find(guests.begin(), guests.end(), person) == guests.end())
            offered.push_back(person);
    }
    std::vector<std::string> names;
    names.reserve(offered.size());
    for (const auto& person : offered)
        names.push_back(person->name);
    Engine::Ref<EventPlanner> self = Engine::RefTo(this);
    // The index counts within the list as it was offered, so the handler keeps that list instead
    // of asking for the friends again.
    Choose("Only friends can be guests", names, [self, offered](std::size_t i) {
        if (EventPlanner* planner = self.Get()) {
            planner->guests.push_back(offered[i]);
            planner->ShowGuests();
        }
    });
}

void EventPlanner::RemoveGuest() {
    std::vector<std::string> names;
    names.reserve(guests.size());
    for (const auto& person : guests)
        names.push_back(person->name);
    // A copy of the list as shown, because the index pressed refers to it and not to whatever
    // guests holds by then.
    const auto invited = guests;
    Engine::Ref<EventPlanner> self = Engine::RefTo(this);
    Choose("Remove guest", names, [self, invited](std::size_t i) {
        EventPlanner* planner = self.Get();
        if (planner == nullptr)
            return;
        auto& list = planner->guests;
        // Removes by person, not by position: if the list has changed since the chooser opened,
        // the right guest still goes, and one who has already left removes nothing.
        list.erase(std::remove(list.begin(), list.end(), invited[i]), list.end());
        planner->ShowGuests();
    });
}

// Must follow every change to guests. It also disables the remove button when the list is empty,
// so that RemoveGuest is not offered with nobody to remove.
void EventPlanner::ShowGuests() {
    UI::NewEventWindow& window = Window();
    SetText(window.guestsText, AdditionalMenusMgr::GetGuestsText(guests));
    if (Engine::Button* remove = window.removeGuestButton.Get())
        remove->interactable = !guests.empty();
}

// --- day and time ---------------------------------------------------------------------------

void EventPlanner::StepTime(bool forward) {
    time = forward ? EventPlan::TimeAfter(time) : EventPlan::TimeBefore(time);
    SetText(Window().eventTime, EventPlan::TimeText(time));
}

void EventPlanner::StepDay(bool forward) {
    // The day has no member of its own: the next one is worked out from the text on the form and
    // the current date.
    const std::string shown = TextOf(Window().eventDay);
    SetText(Window().eventDay, forward ? EventPlan::DayAfter(shown, GameData::currDate)
                                       : EventPlan::DayBefore(shown, GameData::currDate));
}

// --- confirming -----------------------------------------------------------------------------

void EventPlanner::Confirm() {
    UI::NewEventWindow& window = Window();
    // The start is computed only now, from the day's text, the chosen time and the date at the
    // moment of confirming.
    const KVDate start = EventPlan::StartDate(TextOf(window.eventDay), time, GameData::currDate);
    auto plan = std::make_shared<KVEvent>(
        GeneralUtils::GetEventTypeFromTitle(TextOf(window.eventType)), guests, start);
    // An empty refusal means the plan is accepted. The check comes before the plan joins
    // GameData::events, so the plan is not compared with itself.
    if (const std::string refusal = EventPlan::Refusal(*plan, GameData::currDate, GameData::events);
        !refusal.empty()) {
        // The form stays as it is, to be corrected.
        ShowOk(refusal);
        return;
    }
    GameData::events.push_back(plan);
    GeneralUtils::GameObjectiveIsAttained(kOrganizeEventGoal);
    if (plan->eventType == KVEvent::kGalantMeal)
        GeneralUtils::GameObjectiveIsAttained(kOrganizeGalantMealGoal);
    std::int32_t& organized = GameData::statistics.nEventOrganized;
    // The counter stops at 2147483647, since going past the largest signed value is undefined
    // behaviour.
    if (organized < std::numeric_limits<std::int32_t>::max())
        ++organized;
    // Fetched before the form closes: the planner is a component of that window, so its members
    // should not be needed once the window is closed.
    AdditionalMenusMgr& menus = Menus();
    AdditionalMenusMgr::PressCloseButton(&window.gameObject());
    // A fresh events list shows the new event.
    menus.TriggerHubEntry(AdditionalMenusMgr::HubEntry::Events);
}

// --- helpers --------------------------------------------------------------------------------

void EventPlanner::ShowOk(const std::string& text) {
    Menus().UIWindowsMan->CreateOkStyleWindow(
        *Menus().canvasGO, text, "Ok", [] {}, true);
}

// Throws instead of returning null, so callers can use the form without a check of their own.
UI::NewEventWindow& EventPlanner::Window() const {
    UI::NewEventWindow* window = window_.Get();
    if (window == nullptr)
        throw std::logic_error("the planner's window is gone");
    return *window;
}

AdditionalMenusMgr& EventPlanner::Menus() const {
    AdditionalMenusMgr* menus = menus_.Get();
    if (menus == nullptr)
        throw std::logic_error("the planner's menu hub is gone");
    return *menus;
}

}  // namespace Korvani::General
