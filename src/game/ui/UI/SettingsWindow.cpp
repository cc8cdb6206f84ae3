/*
 * Builds the settings window in code and keeps its controls, the running game and the store in
 * step with one GameSettings value. MakeTemplate lays out the rows and stores references to their
 * controls, and WireButtons gives each setting button a small edit function. Show must supply the
 * current settings first, since the value labels are built empty. From then on a press goes
 * through Change, which edits a copy, applies it, redraws the controls and saves, in that order.
 */
#include "UI/SettingsWindow.h"

#include <algorithm>

#include "General/ProblemReport.h"
#include "UI/SceneCanvas.h"
#include "UI/UIStyle.h"
#include "UI/UIWidgets.h"
#include "UI/UIWindowsManager.h"
#include "engine/KeyValueStore.h"
#include "engine/Runtime.h"

namespace Korvani::UI {

using General::GameSettings;
using W = UIWidgets;

namespace {

// Rows follow each other every 96 + 20 = 116 units, so the fifth row (index 4) starts at 150 + 4 *
// 116 = 614.
constexpr float kRowTop = 150, kRowHeight = 96, kRowGap = 20;   // landscape: caption beside
// An upright row is 48 + 16 + 96 = 160 units tall, so the step of 170 leaves 10 between rows.
// Changing a caption or row height means checking this step too.
constexpr float kPortraitRowTop = 150, kPortraitRowStep = 170;  // upright: caption above
constexpr float kCaptionWidth = 330, kCaptionHeight = 48, kCaptionGap = 16;
// The height that Show takes off the window when there is no note to display.
constexpr float kNoteRoom = 80;

// A line of the window: its caption, then a field for its controls, beside it on a landscape
// screen and under it upright.
Engine::GameObject& SettingRow(Engine::GameObject& panel, const char* caption, int index) {
    Engine::GameObject& row = W::Node(panel, caption);
    auto& rect = W::RectOf(row);
    // Converted once because both placements below compute their offset in floats.
    const auto i = static_cast<float>(index);
    rect.Set(
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, kRowTop + i * (kRowHeight + kRowGap)}, {-160, kRowHeight}});
    rect.portrait = Engine::RectPlacement{{0, 0},
                                          {1, 0},
                                          {0.5f, 0},
                                          {0, kPortraitRowTop + i * kPortraitRowStep},
                                          {-140, kCaptionHeight + kCaptionGap + kRowHeight}};
    auto& label =
        W::Text(row, "Caption", caption, 38, Style::kTitleText, true, Engine::TextAlign::Left);
    W::RectOf(label.gameObject())
        .Set(Engine::RectPlacement::At({0, 0.5f}, {0, 0}, {kCaptionWidth, kRowHeight}, {0, 0.5f}));
    W::PlacePortrait(label.gameObject(), {0, 0}, {0, 0}, {kCaptionWidth + 200, kCaptionHeight},
                     {0, 0});
    Engine::GameObject& field = W::Node(row, "Field");
    W::RectOf(field).Stretch(kCaptionWidth + 20, 0, 0, 0);
    // Starts the field 48 + 16 = 64 units down, under the caption, which leaves the full 96 of the
    // row's 160 for the controls.
    W::RectOf(field).portrait = Engine::RectPlacement::Stretched(0, kCaptionHeight + kCaptionGap);
    return field;
}

// Two choices side by side, the chosen one drawn as chosen (see Refresh).
std::pair<Engine::Button*, Engine::Button*> Choice(Engine::GameObject& field, const char* first,
                                                   const char* second) {
    Engine::Button& a =
        W::MakeButton(field, std::string(first) + "Choice", first, ButtonKind::Secondary);
    Engine::Button& b =
        W::MakeButton(field, std::string(second) + "Choice", second, ButtonKind::Secondary);
    // Each half keeps 10 units back from the middle, so the two buttons stand 20 apart.
    W::Span(a.gameObject(), 0, 0.5f, 0, 10);
    W::Span(b.gameObject(), 0.5f, 1, 10, 0);
    return {&a, &b};
}

// "-", the value, "+".
struct Stepper {
    Engine::Button* less;
    Engine::Label* value;
    Engine::Button* more;
};
// The name prefixes the three objects, so "Volume" gives VolumeLess, VolumeValue and VolumeMore.
// The value label starts empty and is filled by Refresh.
Stepper MakeStepper(Engine::GameObject& field, const char* name) {
    Engine::Button& less =
        W::MakeButton(field, std::string(name) + "Less", "-", ButtonKind::Primary);
    W::RectOf(less.gameObject()).Place({0, 0.5f}, {0, 0}, {130, kRowHeight}, {0, 0.5f});
    Engine::GameObject& pill = W::Node(field, std::string(name) + "Value");
    // The 150 kept free on each side is the button's width of 130 plus a gap of 20.
    W::RectOf(pill).Stretch(150, 0, 150, 0);
    W::AddPanelImage(pill, Style::kSoftFill, 28, true).raycastTarget = false;
    Engine::Label& value = W::Text(pill, "Value", "", 44, Style::kTitleText, true);
    W::RectOf(value.gameObject()).Stretch(12, 4, 12, 4);
    value.wrap = false;
    Engine::Button& more =
        W::MakeButton(field, std::string(name) + "More", "+", ButtonKind::Primary);
    W::RectOf(more.gameObject()).Place({1, 0.5f}, {0, 0}, {130, kRowHeight}, {1, 0.5f});
    for (Engine::Button* b : {&less, &more})
        b->GetLabel()->fontSize = 56;
    return {&less, &value, &more};
}

std::string Percent(int value) {
    return std::to_string(value) + "%";
}

// Restyles both buttons of a pair, so the one chosen before loses its highlight. An unset
// reference is skipped.
void Choose(const Engine::Ref<Engine::Button>& chosen, const Engine::Ref<Engine::Button>& other) {
    if (Engine::Button* b = chosen.Get())
        W::Restyle(*b, ButtonKind::Primary);
    if (Engine::Button* b = other.Get())
        W::Restyle(*b, ButtonKind::Secondary);
}

void Allow(const Engine::Ref<Engine::Button>& button, bool allowed) {
    if (Engine::Button* b = button.Get())
        b->interactable = allowed;
}

}  // namespace

// The root carries separate landscape and portrait sizes, as does each row. Row indexes 0 to 4 set
// the vertical order, so a new setting needs the next index and enough height above the note and
// the Done button in both sizes.
std::shared_ptr<const Engine::GameObject> SettingsWindow::MakeTemplate() {
    std::shared_ptr<Engine::GameObject> root = W::Root("SettingsWindow", {1240, 1000});
    W::PlacePortrait(*root, {0.5f, 0.5f}, {0, 0}, {1000, 1280});
    Engine::GameObject& panel = W::Card(*root);
    auto& w = root->AddComponent<SettingsWindow>();
    W::Title(panel, "Settings");
    w.closeButton = Engine::RefTo(&W::MakeCloseButton(panel));

    auto [full, windowed] = Choice(SettingRow(panel, "Screen", 0), "Full screen", "Windowed");
    w.fullscreenButton = Engine::RefTo(full);
    w.windowedButton = Engine::RefTo(windowed);
    const Stepper scale = MakeStepper(SettingRow(panel, "Interface size", 1), "Scale");
    w.smallerButton = Engine::RefTo(scale.less);
    w.scaleText = Engine::RefTo(scale.value);
    w.largerButton = Engine::RefTo(scale.more);
    const Stepper volume = MakeStepper(SettingRow(panel, "Volume", 2), "Volume");
    w.quieterButton = Engine::RefTo(volume.less);
    w.volumeText = Engine::RefTo(volume.value);
    w.louderButton = Engine::RefTo(volume.more);
    auto [on, muted] = Choice(SettingRow(panel, "Sound", 3), "Sound on", "Muted");
    w.soundOnButton = Engine::RefTo(on);
    w.mutedButton = Engine::RefTo(muted);
    auto [shown, hidden] = Choice(SettingRow(panel, "Needs panel", 4), "Shown", "Hidden");
    w.panelShownButton = Engine::RefTo(shown);
    w.panelHiddenButton = Engine::RefTo(hidden);

    auto& note = W::Text(panel, "Note", "", 32, Style::kMutedText);
    // Anchored to the bottom edge, as the Done button is, so both move up with that edge when Show
    // shortens the window.
    W::RectOf(note.gameObject()).Set({{0, 1}, {1, 1}, {0.5f, 1}, {0, -188}, {-160, 64}});
    w.note = Engine::RefTo(&note);
    Engine::Button& done = W::MakeButton(panel, "DoneButton", "Done", ButtonKind::Confirm);
    W::RectOf(done.gameObject()).Place({0.5f, 1}, {0, -60}, {440, Style::kButtonHeight}, {0.5f, 1});
    w.doneButton = Engine::RefTo(&done);
    return root;
}

// The edits are lambdas without captures, which is what lets them convert to the plain function
// pointer Edit. Each one changes a single field of the settings it is given and leaves applying,
// drawing and saving to Change.
void SettingsWindow::WireButtons() {
    OnClick(doneButton, this, &SettingsWindow::PressDone);
    OnEdit(fullscreenButton, [](GameSettings& s) { s.fullscreen = true; });
    OnEdit(windowedButton, [](GameSettings& s) { s.fullscreen = false; });
    // Clamping keeps the scale in range even when the distance to the limit is less than a full
    // step.
    OnEdit(smallerButton, [](GameSettings& s) {
        s.interfaceScale =
            std::max(GameSettings::kSmallestScale, s.interfaceScale - GameSettings::kScaleStep);
    });
    OnEdit(largerButton, [](GameSettings& s) {
        s.interfaceScale =
            std::min(GameSettings::kLargestScale, s.interfaceScale + GameSettings::kScaleStep);
    });
    OnEdit(quieterButton,
           [](GameSettings& s) { s.volume = std::max(0, s.volume - GameSettings::kVolumeStep); });
    // With a step of 10, for example, a volume of 95 would go to 100 and not to 105.
    OnEdit(louderButton,
           [](GameSettings& s) { s.volume = std::min(100, s.volume + GameSettings::kVolumeStep); });
    OnEdit(soundOnButton, [](GameSettings& s) { s.muted = false; });
    OnEdit(mutedButton, [](GameSettings& s) { s.muted = true; });
    OnEdit(panelShownButton, [](GameSettings& s) { s.needsPanelOpen = true; });
    OnEdit(panelHiddenButton, [](GameSettings& s) { s.needsPanelOpen = false; });
}

void SettingsWindow::OnEdit(const Engine::Ref<Engine::Button>& button, Edit edit) {
    Engine::Button* b = button.Get();
    if (b == nullptr)
        return;
    // The handler keeps a reference and looks the window up at each click, rather than holding a
    // raw pointer that could outlive it.
    Engine::Ref<SettingsWindow> self = Engine::RefTo(this);
    b->AddClickHandler([self, edit] {
        if (SettingsWindow* w = self.Get())
            w->Change(edit);
    });
}

// Only takes over and displays the given settings: nothing is applied to the game or written to
// the store.
void SettingsWindow::Show(const GameSettings& settings, const std::string& soundProblem) {
    settings_ = settings;
    if (Engine::Label* n = note.Get()) {
        n->text = soundProblem;
        // Without a note its line goes, and the window is that much shorter.
        if (soundProblem.empty() && n->gameObject().ActiveSelf()) {
            // The check for an active note above makes this happen once. A second Show without a
            // problem finds the note hidden and does not shrink the window again.
            n->gameObject().SetActive(false);
            auto& rect = W::RectOf(gameObject());
            rect.sizeDelta.y -= kNoteRoom;
            // The portrait placement has its own size, so it has to lose the same height.
            if (rect.portrait)
                rect.portrait->sizeDelta.y -= kNoteRoom;
        }
    }
    Refresh();
}

// Works on a copy so that the result can be compared with the settings in force before anything is
// touched.
void SettingsWindow::Change(Edit edit) {
    GameSettings next = settings_;
    edit(next);
    // Pressing the choice that is already set, or stepping at a limit, ends here without a
    // needless write to the store.
    if (next == settings_)
        return;
    settings_ = next;
    // Applying and redrawing come before saving, so a failed write still leaves the new setting in
    // effect and on display.
    settings_.ApplyTo(Engine::Runtime::Instance());
    Refresh();
    Store();
}

// Every failed write is logged, but the player is told at most once per window. Later presses
// still try to save, so a store that recovers gets the latest settings.
void SettingsWindow::Store() {
    try {
        settings_.Write(Engine::Runtime::Instance().Store());
    } catch (const Engine::StoreError& e) {
        General::ProblemReport::LogDetails("settings: saving the settings", e);
        if (toldUnsaved_)
            return;
        toldUnsaved_ = true;
        // The message is created under this window's parent, beside the window and not inside it.
        Engine::Scene* scene = gameObject().GetScene();
        UIWindowsManager* factory = scene ? SceneCanvas::FindWindowsManager(*scene) : nullptr;
        Engine::GameObject* parent = gameObject().Parent();
        // With no factory or parent there is nowhere to show the message, so the error is passed
        // on to the caller of Store.
        if (factory == nullptr || parent == nullptr)
            throw;
        factory->CreateOkStyleWindow(
            *parent,
            General::ProblemReport::Sentence(kUnsavedText, e) +
                " They apply until you close the game.",
            "Ok", [] {}, true);
    }
}

// Redraws every control from settings_ rather than only the one that changed, so the display does
// not depend on which button was pressed. It changes no setting and can be repeated freely.
void SettingsWindow::Refresh() {
    const GameSettings& s = settings_;
    if (s.fullscreen)
        Choose(fullscreenButton, windowedButton);
    else
        Choose(windowedButton, fullscreenButton);
    if (s.muted)
        Choose(mutedButton, soundOnButton);
    else
        Choose(soundOnButton, mutedButton);
    if (s.needsPanelOpen)
        Choose(panelShownButton, panelHiddenButton);
    else
        Choose(panelHiddenButton, panelShownButton);
    if (Engine::Label* l = scaleText.Get())
        l->text = Percent(s.interfaceScale);
    if (Engine::Label* l = volumeText.Get())
        l->text = Percent(s.volume);
    // A stepper button is disabled once its value reaches the limit: at a volume of 0 the quieter
    // button is off and the louder one on.
    Allow(smallerButton, s.interfaceScale > GameSettings::kSmallestScale);
    Allow(largerButton, s.interfaceScale < GameSettings::kLargestScale);
    Allow(quieterButton, s.volume > 0);
    Allow(louderButton, s.volume < 100);
}

}  // namespace Korvani::UI
