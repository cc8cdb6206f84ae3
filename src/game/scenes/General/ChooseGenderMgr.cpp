/*
 * Lets the player pick a gender and carries the choice to the character scene. BuildScene creates
 * the widgets and stores references to them in the controller; Start then connects the buttons to
 * its methods. The label's text is the only record of the choice: the arrows flip it, and Confirm
 * reads it back before changing scene.
 */
#include "General/ChooseGenderMgr.h"

#include "General/SceneParams.h"
#include "UI/MenuTownBackdrop.h"
#include "UI/SceneCanvas.h"
#include "UI/UIPictures.h"
#include "UI/UIStyle.h"
#include "UI/UIWidgets.h"
#include "engine/Runtime.h"

namespace Korvani::General {

void ChooseGenderMgr::Start() {
    auto self = Engine::RefTo(this);
    auto wire = [&self](const Engine::Ref<Engine::Button>& button,
                        void (ChooseGenderMgr::*press)()) {
        if (Engine::Button* b = button.Get()) {
            // The handler copies `self` and `press`, since `wire` and its captures end with Start.
            // It looks the controller up at each click and does nothing if that is gone.
            b->AddClickHandler([self, press] {
                if (auto* m = self.Get())
                    (m->*press)();
            });
        }
    };
    // With just two values, stepping left or right comes to the same thing, so both arrows share
    // one method.
    wire(leftGender, &ChooseGenderMgr::ToggleGender);
    wire(rightGender, &ChooseGenderMgr::ToggleGender);
    wire(confirmButton, &ChooseGenderMgr::Confirm);
    wire(backButton, &ChooseGenderMgr::Back);
}

void ChooseGenderMgr::ToggleGender() {
    // Any text other than "Male" turns into "Male", so the label always ends on one of the two
    // values.
    if (Engine::Label* label = gender.Get())
        label->text = label->text == "Male" ? "Female" : "Male";
}

void ChooseGenderMgr::Confirm() {
    // The comparison is exact, and a missing label counts as female. A changed or translated text
    // would need this test and ToggleGender changed with it.
    const bool male = gender && gender->text == "Male";
    // Set before the load is requested, so that the choice is in place when the next scene starts.
    SceneParams::characterCust = CharacterCustParams{male ? Gender::Male : Gender::Female, false};
    Engine::Runtime::Instance().scenes.LoadScene("CharacterCust");
}

void ChooseGenderMgr::Back() {
    Engine::Runtime::Instance().scenes.LoadScene("MainMenu");
}

// --- The scene ------------------------------------------------------------------------------

namespace {

using UI::ButtonKind;
using W = UI::UIWidgets;

Engine::Button& ArrowButton(Engine::GameObject& card, const char* name, const char* text, float x,
                            const char* picture) {
    Engine::Button& button = W::MakeButton(card, name, text, ButtonKind::Primary);
    W::RectOf(button.gameObject()).Place({0.5f, 0}, {x, 250}, {130, 130}, {0.5f, 0});
    // Half of the 130 side, which makes the square button a circle.
    button.gameObject().GetComponent<Engine::Image>()->cornerRadius = 65;
    // The drawn arrow reads better than the glyph; the label stays as the button's name.
    button.GetLabel()->color = Engine::Color::Clear();
    auto& arrow = W::Picture(button.gameObject(), "Arrow", picture);
    // Insets of 30 on each side leave the arrow 70 by 70 inside the button.
    W::RectOf(arrow.gameObject()).Stretch(30, 30, 30, 30);
    return button;
}

}  // namespace

void ChooseGenderMgr::BuildScene(Engine::Scene& scene) {
    UI::MenuTownBackdrop::Build(scene, 135);
    Engine::GameObject& canvas = UI::SceneCanvas::Create(scene);
    Engine::GameObject& controller = scene.CreateObject("ChooseGenderMgr");
    UI::SceneCanvas::CreateWindowsManager(scene, &controller);

    Engine::GameObject& box = W::Node(canvas, "GenderChoice");
    W::RectOf(box).Place({0.5f, 0.5f}, {0, 0}, {900, 580});
    W::Card(box);
    // The contents go on the card's "Panel", so W::Card must have run on the box before this
    // lookup.
    Engine::GameObject& card = *box.FindDescendant("Panel");
    auto& title = W::Text(card, "Title", "Who are you?", 70, UI::Style::kPrimaryDark, true);
    W::RectOf(title.gameObject()).Place({0.5f, 0}, {0, 60}, {800, 100}, {0.5f, 0});
    auto& hint = W::Text(card, "Hint", "Choose your character's gender", 38, UI::Style::kMutedText);
    W::RectOf(hint.gameObject()).Place({0.5f, 0}, {0, 160}, {800, 60}, {0.5f, 0});

    Engine::GameObject& pill = W::Node(card, "GenderPill");
    W::RectOf(pill).Place({0.5f, 0}, {0, 250}, {420, 130}, {0.5f, 0});
    // Radius 65 on a height of 130 gives fully round ends. The pill only displays the choice, so
    // it takes no clicks.
    W::AddPanelImage(pill, UI::Style::kSoftFill, 65, true).raycastTarget = false;
    // The starting choice; it must be spelled as ToggleGender and Confirm compare it.
    auto& label = W::Text(pill, "Gender", "Male", 60, UI::Style::kTitleText, true);
    W::RectOf(label.gameObject()).Stretch(10, 0, 10, 0);

    auto& mgr = controller.AddComponent<ChooseGenderMgr>();
    // The arrows sit clear of the pill: it reaches 210 from the middle, and an arrow centred at
    // 300 begins at 235.
    mgr.leftGender =
        Engine::RefTo(&ArrowButton(card, "LeftGender", "<", -300, UI::UIPictures::kArrowLeft));
    mgr.rightGender =
        Engine::RefTo(&ArrowButton(card, "RightGender", ">", 300, UI::UIPictures::kArrowRight));
    mgr.gender = Engine::RefTo(&label);

    Engine::Button& confirm = W::MakeButton(card, "ConfirmButton", "Confirm", ButtonKind::Confirm);
    // Centres at 170 and -170 with a width of 320 leave a gap of 20 between the two buttons.
    W::RectOf(confirm.gameObject()).Place({0.5f, 1}, {170, -60}, {320, 120}, {0.5f, 1});
    Engine::Button& back = W::MakeButton(card, "BackButton", "Back", ButtonKind::Secondary);
    W::RectOf(back.gameObject()).Place({0.5f, 1}, {-170, -60}, {320, 120}, {0.5f, 1});
    // Start skips a button whose reference is unset, so without these two lines the buttons would
    // show but do nothing.
    mgr.confirmButton = Engine::RefTo(&confirm);
    mgr.backButton = Engine::RefTo(&back);
}

}  // namespace Korvani::General
