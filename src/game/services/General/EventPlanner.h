#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "General/EventPlan.h"
#include "General/NPC.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"

namespace Korvani::UI {
class MultiButtonsWindWT;
class NewEventWindow;
}  // namespace Korvani::UI

namespace Korvani::General {

class AdditionalMenusMgr;

// The event planner's form while it is open: a component of its window, so that what the player
// has chosen (type, guests, day, time) goes with the window. Its handlers are the form's buttons;
// a plan that is kept joins the planned events and the hub's events list opens afresh.
class EventPlanner : public Engine::ComponentOf<EventPlanner> {
  public:
    // The planner's state; its start is computed when it is confirmed.
    std::vector<std::shared_ptr<const NPC>> guests;
    EventPlan::Time time;

    // Sets the form's first values and wires its buttons.
    void Open(UI::NewEventWindow& window, AdditionalMenusMgr& menus);

    void ChangeType();
    void AddGuest();
    void RemoveGuest();
    void StepTime(bool forward);
    void StepDay(bool forward);
    void Confirm();

  private:
    template <class Press>
    void Wire(const Engine::Ref<Engine::Button>& button, Press press);
    // A chooser above the form: one entry per label, whose press runs `choose` with its index and
    // closes the chooser.
    void Choose(const std::string& title, const std::vector<std::string>& labels,
                std::function<void(std::size_t)> choose);
    void ShowGuests();
    void ShowOk(const std::string& text);
    UI::NewEventWindow& Window() const;
    AdditionalMenusMgr& Menus() const;

    Engine::Ref<UI::NewEventWindow> window_;
    Engine::Ref<AdditionalMenusMgr> menus_;
};

}  // namespace Korvani::General
