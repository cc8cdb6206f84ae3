#pragma once
#include <memory>

#include "General/GameSettings.h"
#include "UI/UIWindowOf.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Korvani::UI {

// The settings, opened from the main menu: every press changes one setting, applies it at once
// and keeps it in the store; "Done" (and Enter) closes the window, as its close button does.
//
// SettingsWindow
//   Shadow, Panel
//     Title "Settings"
//     Screen           Caption, Field: FullScreenButton, WindowedButton
//     Interface size   Caption, Field: SmallerButton "-", Value, LargerButton "+"
//     Volume           Caption, Field: QuieterButton "-", Value, LouderButton "+"
//     Sound            Caption, Field: SoundOnButton, MutedButton
//     Needs panel      Caption, Field: ShownButton, HiddenButton
//     Note             why nothing can be heard, when so
//     DoneButton
//     CloseButton
class SettingsWindow : public UIWindowOf<SettingsWindow, UIWindow::Modal> {
  public:
    Engine::Ref<Engine::Button> fullscreenButton, windowedButton;
    Engine::Ref<Engine::Button> smallerButton, largerButton;
    Engine::Ref<Engine::Label> scaleText;
    Engine::Ref<Engine::Button> quieterButton, louderButton;
    Engine::Ref<Engine::Label> volumeText;
    Engine::Ref<Engine::Button> soundOnButton, mutedButton;
    Engine::Ref<Engine::Button> panelShownButton, panelHiddenButton;
    Engine::Ref<Engine::Label> note;
    Engine::Ref<Engine::Button> doneButton;

    static constexpr auto TemplateFields() {
        return std::tuple{&SettingsWindow::fullscreenButton,
                          &SettingsWindow::windowedButton,
                          &SettingsWindow::smallerButton,
                          &SettingsWindow::largerButton,
                          &SettingsWindow::scaleText,
                          &SettingsWindow::quieterButton,
                          &SettingsWindow::louderButton,
                          &SettingsWindow::volumeText,
                          &SettingsWindow::soundOnButton,
                          &SettingsWindow::mutedButton,
                          &SettingsWindow::panelShownButton,
                          &SettingsWindow::panelHiddenButton,
                          &SettingsWindow::note,
                          &SettingsWindow::doneButton};
    }
    static std::shared_ptr<const Engine::GameObject> MakeTemplate();

    // Shows these settings and `soundProblem` (why nothing is heard, or "").
    void Show(const General::GameSettings& settings, const std::string& soundProblem);
    const General::GameSettings& Settings() const { return settings_; }
    Engine::Button* DefaultButton() const override { return doneButton.Get(); }

    static constexpr const char* kUnsavedText = "Your settings could not be saved";

  protected:
    void WireButtons() override;

  private:
    using Edit = void (*)(General::GameSettings&);
    void OnEdit(const Engine::Ref<Engine::Button>& button, Edit edit);
    // One setting changed: applied to the game, shown, kept in the store.
    void Change(Edit edit);
    void Store();
    void Refresh();
    void PressDone() { PressClose(); }

    General::GameSettings settings_;
    bool toldUnsaved_ = false;  // a store that cannot be written is said once per window
};

}  // namespace Korvani::UI
