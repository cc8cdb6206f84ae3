#pragma once
#include <functional>
#include <string>
#include <vector>

#include "UI/UIWindow.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace KorvaniTest {

inline constexpr double kFrame = 1.0 / 60.0;

// Drives a Runtime as a player would: presses and releases at screen points, one frame each.
class UITestDriver {
  public:
    explicit UITestDriver(Engine::Runtime& rt) : rt_(rt) {}

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i)
            rt_.Frame(kFrame);
    }
    Engine::Vec2 CentreOf(const Engine::GameObject& object) const {
        return object.GetComponent<Engine::RectTransform>()->rect.Center();
    }
    void Tap(Engine::Vec2 point) {
        rt_.input.PressPointer(point);
        Frames();
        rt_.input.ReleasePointer(point);
        Frames();
    }
    // A frame first so that new windows are laid out, then a tap at the button's centre.
    void Click(const Engine::Button& button) {
        Frames();
        Tap(CentreOf(button.gameObject()));
    }
    static std::string LabelOf(const Engine::Button& button) {
        const Engine::Label* label = button.GetLabel();
        return label ? label->text : "";
    }
    // The first visible button labelled `text` in the topmost window that has one; null if none.
    Engine::Button* FindButton(const std::string& text) const {
        for (Korvani::UI::UIWindow* window :
             Korvani::UI::UIWindow::OpenWindows(*rt_.scenes.Active())) {
            for (Engine::Button* b : window->VisibleButtons()) {
                if (LabelOf(*b) == text)
                    return b;
            }
        }
        std::vector<Engine::GameObject*> objects;
        rt_.scenes.Active()->CollectActive(objects);
        for (Engine::GameObject* o : objects) {
            auto* b = o->GetComponent<Engine::Button>();
            if (b != nullptr && LabelOf(*b) == text)
                return b;
        }
        return nullptr;
    }
    // Clicks the button labelled `text`; false when there is none.
    bool ClickLabelled(const std::string& text) {
        Frames();
        Engine::Button* b = FindButton(text);
        if (b == nullptr)
            return false;
        Tap(CentreOf(b->gameObject()));
        return true;
    }
    std::vector<Korvani::UI::UIWindow*> Windows() const {
        return Korvani::UI::UIWindow::OpenWindows(*rt_.scenes.Active());
    }
    // Texts of the topmost window.
    std::vector<std::string> TopTexts() const {
        std::vector<std::string> out;
        auto windows = Windows();
        if (windows.empty())
            return out;
        for (Engine::Label* l : windows.front()->VisibleLabels())
            out.push_back(l->text);
        return out;
    }

    // Whether an open window shows the text (any window, the topmost or not).
    bool ShowsText(const std::string& text) const {
        for (Korvani::UI::UIWindow* window : Windows()) {
            for (Engine::Label* l : window->VisibleLabels()) {
                if (l->text == text)
                    return true;
            }
        }
        return false;
    }

  private:
    Engine::Runtime& rt_;
};

}  // namespace KorvaniTest
