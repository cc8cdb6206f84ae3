// Escape and Enter on a desktop press the topmost window's close and main buttons.
#include <gtest/gtest.h>

#include <string>

#include "UI/ConfirmStyleWindow.h"
#include "UI/SceneCanvas.h"
#include "UI/SequenceEndingWindow.h"
#include "UI/UIWindowsManager.h"
#include "engine/SilentSound.h"
#include "game/ui/UITestDriver.h"

namespace {

using Korvani::UI::SequenceEndingWindow;

// Each test gets a new fixture object, so the Runtime, its scene and the sound counts start afresh
// every time. The two pointers refer to objects of the loaded scene and are null until SetUp has
// run.
class WindowKeysTest : public ::testing::Test {
  protected:
    void SetUp() override {
        rt.scenes.Register("Test", [this](Engine::Scene& scene) {
            canvas = &Korvani::UI::SceneCanvas::Create(scene);
            windows = &Korvani::UI::SceneCanvas::CreateWindowsManager(scene);
        });
        rt.scenes.LoadNow("Test");
        driver.Frames();
    }
    void Key(Engine::Key key) {
        rt.input.PressKey(key);
        // As with a driver's tap, two frames pass before a test checks the outcome.
        driver.Frames(2);
    }
    int Presses() const {
        // The cast is to a reference, so a Runtime with another kind of sound throws std::bad_cast
        // instead of giving a false count.
        return dynamic_cast<const Engine::SilentSound&>(rt.Sound())
            .PlayCount(Engine::Sounds::kPress);
    }

    Engine::Runtime rt;
    // Declared after rt because it is built from it; members are initialised in declaration order.
    KorvaniTest::UITestDriver driver{rt};
    Engine::GameObject* canvas = nullptr;
    Korvani::UI::UIWindowsManager* windows = nullptr;
};

TEST_F(WindowKeysTest, EnterPressesTheMainButtonAndEscapeTheCloseButton) {
    struct Case {
        const char* what;
        Engine::Key key;
        int expectedActions;
    };
    for (const Case& c :
         {Case{"Enter", Engine::Key::Enter, 1}, Case{"Escape", Engine::Key::Escape, 0}}) {
        SCOPED_TRACE(c.what);
        int actions = 0;
        windows->CreateOkStyleWindow(
            *canvas, "A message", "Ok", [&actions] { ++actions; }, true);
        // The count runs on through both cases, so each one compares with its own starting value.
        const int pressesBefore = Presses();
        Key(c.key);
        EXPECT_EQ(actions, c.expectedActions);
        EXPECT_TRUE(driver.Windows().empty());
        EXPECT_EQ(Presses(), pressesBefore + 1);  // heard as a click would be
    }
}

TEST_F(WindowKeysTest, EscapeOnAWindowThatEndsASequenceEndsIt) {
    int ends = 0;
    SequenceEndingWindow::CreateOkStyle(*windows, *canvas, "You fell ill.", "Ok",
                                        [&ends] { ++ends; });
    Key(Engine::Key::Escape);
    // The window is already gone here; a second press must not end the sequence again.
    Key(Engine::Key::Escape);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(driver.Windows().empty());
}

TEST_F(WindowKeysTest, OnlyTheTopmostWindowHearsAndOneWithoutACloseButtonKeepsEscape) {
    int accepted = 0;
    Engine::GameObject& question = windows->CreateConfirmStyleWindow(
        *canvas, "Accept?", "Read", "Accept", [] {}, [&accepted] { ++accepted; }, false, true);
    auto& confirm = *question.GetComponent<Korvani::UI::ConfirmStyleWindow>();
    Engine::Destroy(&confirm.closeButton->gameObject());
    // The reference is cleared along with the destroyed button, so that the window truly has no
    // close button to offer.
    confirm.closeButton = {};
    windows->CreateOkStyleWindow(
        *canvas, "On top", "Ok", [] {}, true);
    Key(Engine::Key::Escape);  // closes the message on top
    ASSERT_EQ(driver.Windows().size(), 1u);
    Key(Engine::Key::Escape);  // the question has no close button
    EXPECT_EQ(driver.Windows().size(), 1u);
    EXPECT_EQ(accepted, 0);
    Key(Engine::Key::Enter);  // its main answer: "Accept"
    // The first answer's callback is empty, so only a press of the second one can raise this
    // count. Its close flag is true, which is why no window is left.
    EXPECT_EQ(accepted, 1);
    EXPECT_TRUE(driver.Windows().empty());
}

}  // namespace
