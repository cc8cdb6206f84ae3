#pragma once
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"

namespace Korvani::UI {

// A long list shown a few entries at a time: the entries of its container from `First()` on are
// shown, the others hidden, so that the window keeps finger-sized entries however long the list
// (fifty townspeople, a week of events). The wheel over the topmost window moves it by one entry
// per notch, a drag along the list moves it with the pointer, and a thin bar beside the list says
// how much of it is shown and where. A press that drags the list clicks no entry.
//
// The menu hub's stand-in for the window kit's coming scroll view (Engine::ScrollRect): it lives
// on the container that ListFill filled and is attached after each fill.
class ListPager : public Engine::ComponentOf<ListPager> {
  public:
    // As many entries as a list window shows, finger-sized, on a 1080-unit-high canvas (the
    // seven jobs, no more).
    static constexpr int kShownEntries = 7;

    // The pager of `container` (added on first use), showing the list from its top.
    static ListPager& Attach(Engine::GameObject& container, int shown = kShownEntries);

    int First() const { return first_; }
    int Shown() const { return shown_; }
    int Count() const;
    // Moves the shown part by `entries` (positive: further down the list), within the list.
    void ScrollBy(int entries);

    void Update() override;
    void OnDestroy() override;

  private:
    void Apply();
    void Wheel();
    void Drag();
    void PlaceIndicator();
    void HoldClicks(bool hold);
    bool TopmostWindowIsMine() const;
    Engine::GameObject& Indicator();

    int shown_ = kShownEntries;
    int first_ = 0;
    Engine::ObjectRef indicator_;
    // A press on the list: where it began, the entry shown first then, whether it has moved far
    // enough to be a drag, and the entries whose clicks the drag holds back.
    bool pressed_ = false;
    bool dragging_ = false;
    float pressY_ = 0;
    int pressFirst_ = 0;
    std::vector<Engine::Ref<Engine::Button>> held_;
};

}  // namespace Korvani::UI
