/*
 * Finds a button by its label, or the close button of the topmost window, and taps the screen at
 * its centre. Click and Close only choose the button; both end in Press, which checks that it can
 * be reached there. The tap goes to a point and not to the button object, so Press first makes
 * sure that the point belongs to this button. Failures leave as CommandFailed before the tap,
 * though by then a list may have scrolled and a frame may have run.
 */
#include "driver/ButtonCommands.h"

#include "driver/ArgReader.h"
#include "driver/CommandFailed.h"
#include "driver/DriverContext.h"
#include "driver/Quote.h"
#include "driver/VisibleWidgets.h"
#include "driver/WindowFinder.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Driver {

namespace {

// Labels must match exactly, including case, and the order of the input is kept, which is what
// gives the index of a click its meaning.
std::vector<Engine::Button*> Labelled(const std::vector<Engine::Button*>& buttons,
                                      const std::string& text) {
    std::vector<Engine::Button*> out;
    for (Engine::Button* button : buttons) {
        if (VisibleWidgets::ButtonText(*button) == text)
            out.push_back(button);
    }
    return out;
}

// What a press at the point reaches instead: another button, a blocker, or nothing.
std::string Cover(DriverContext& context, Engine::Vec2 point, const Engine::Button* under) {
    if (under != nullptr)
        return "the button " + Quoted(VisibleWidgets::ButtonText(*under));
    // No button is at the point, so the topmost object hit there is named instead, to tell the
    // script's author what is in the way.
    const Engine::GameObject* top = context.Runtime().ui.HitTest(context.Scene(), point);
    return top != nullptr ? Quoted(top->name) : std::string("nothing that takes presses");
}

bool Inside(const Engine::Rect& inner, const Engine::Rect& outer) {
    constexpr float kSlack = 0.5f;  // layout rounding
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.Right() <= outer.Right() + kSlack && inner.Bottom() <= outer.Bottom() + kSlack;
}

// The list around the button that hides the point, when one does.
const Engine::GameObject* HidingList(const Engine::Button& button, Engine::Vec2 point) {
    // The walk goes from the parent outwards, so with nested lists the innermost one that hides
    // the point is reported.
    for (const Engine::GameObject* o = button.gameObject().Parent(); o != nullptr;
         o = o->Parent()) {
        const auto* view = o->GetComponent<Engine::ScrollRect>();
        if (view != nullptr && !view->Viewport().Contains(point))
            return o;
    }
    return nullptr;
}

// A button in a list that scrolls is first brought into view, as a player would scroll to it:
// every scroll view around it, innermost first, scrolls the least that shows it; one frame then
// lays the list out again.
void ScrollIntoView(DriverContext& context, const Engine::Button& button) {
    const auto* rect = button.gameObject().GetComponent<Engine::RectTransform>();
    if (rect == nullptr)
        return;
    bool scrolled = false;
    for (const Engine::GameObject* o = button.gameObject().Parent(); o != nullptr;
         o = o->Parent()) {
        auto* view = o->GetComponent<Engine::ScrollRect>();
        if (view == nullptr || !view->CanScroll())
            continue;
        // A view that already shows the whole button is left where it is, so a click does not move
        // a list without need.
        if (Inside(rect->rect, view->Viewport()))
            continue;
        const float before = view->Offset();
        view->ScrollToShow(rect->rect);
        // The offset may stay the same even after the call, for instance at the end of a list.
        // Comparing it means that the note and the extra frame come only with a real movement.
        scrolled = scrolled || view->Offset() != before;
    }
    if (scrolled) {
        context.NoteUnrecorded("the list around the button " +
                               Quoted(VisibleWidgets::ButtonText(button)) + " scrolled to show it");
        // Press reads the rectangle after this frame; without it the centre would still be the one
        // from before the scroll.
        context.StepFrame();
    }
}

}  // namespace

std::vector<Engine::Button*> ButtonCommands::Candidates(const Engine::Scene& scene,
                                                        const Engine::UISystem& ui,
                                                        const std::string& text) {
    // The first window with a match ends the search, and matches are not added up across windows.
    // With two "Ok" buttons in the topmost window, index 3 fails even if a window below has
    // another.
    for (Engine::GameObject* window : WindowFinder::OpenWindows(scene)) {
        auto found = Labelled(WindowFinder::Buttons(*window), text);
        if (!found.empty())
            return found;
    }
    return Labelled(VisibleWidgets::AllButtons(ui), text);
}

void ButtonCommands::Press(DriverContext& context, Engine::Button& button,
                           const std::string& what) {
    // Tested before scrolling, so that a button refused here leaves the lists as they were.
    if (!button.interactable)
        throw CommandFailed(what + " is not interactable");
    ScrollIntoView(context, button);
    const auto* rect = button.gameObject().GetComponent<Engine::RectTransform>();
    if (rect == nullptr)
        throw CommandFailed(what + " has no rectangle on the screen");
    // Taken only now because scrolling may have moved the button.
    const Engine::Vec2 centre = rect->rect.Center();
    if (!context.OnScreen(centre))
        throw CommandFailed(what + " is off the screen");
    // Asked before the cover test, so that the message names the list and not whatever happens to
    // lie at that point.
    if (const Engine::GameObject* list = HidingList(button, centre)) {
        throw CommandFailed(what + " lies outside what its list " + Quoted(list->name) +
                            " shows, and scrolling does not bring it in");
    }
    const Engine::Button* under = context.Runtime().ui.ButtonAt(context.Scene(), centre);
    // Compared by address, so another button with the same label on top still counts as a cover.
    if (under != &button) {
        throw CommandFailed(what + " is covered by " + Cover(context, centre, under));
    }
    context.Tap(centre);
}

void ButtonCommands::Click(DriverContext& context, const ScriptCommand& command) {
    const TextAndIndex target = ArgReader(command).TextWithIndex("button text");
    const auto buttons = Candidates(context.Scene(), context.Runtime().ui, target.text);
    if (buttons.empty()) {
        std::vector<std::string> shown;
        for (Engine::Button* b : VisibleWidgets::AllButtons(context.Runtime().ui)) {
            shown.push_back(VisibleWidgets::ButtonText(*b));
        }
        throw CommandFailed("no visible button labelled " + Quoted(target.text) +
                            " (visible buttons: " + QuotedList(shown) + ")");
    }
    // The index is at least 1 here, so subtracting 1 below cannot wrap. With two matches, index 2
    // takes element 1 and index 3 is refused.
    if (buttons.size() < static_cast<std::size_t>(target.index)) {
        throw CommandFailed("only " + std::to_string(buttons.size()) +
                            " visible button(s) labelled " + Quoted(target.text) +
                            ", wanted number " + std::to_string(target.index));
    }
    Press(context, *buttons[static_cast<std::size_t>(target.index - 1)],
          "the button " + Quoted(target.text));
}

void ButtonCommands::Close(DriverContext& context, const ScriptCommand& command) {
    ArgReader(command).RequireCount(0, 0);
    const auto windows = WindowFinder::OpenWindows(context.Scene());
    if (windows.empty())
        throw CommandFailed("no window is open");
    // Only the topmost window is considered: when it has no close button the command fails and
    // does not close one beneath it.
    Engine::Button* close = WindowFinder::CloseButton(*windows.front());
    if (close == nullptr) {
        throw CommandFailed("the topmost window " + Quoted(windows.front()->name) +
                            " has no close button");
    }
    Press(context, *close, "the close button of " + Quoted(windows.front()->name));
}

}  // namespace Driver
