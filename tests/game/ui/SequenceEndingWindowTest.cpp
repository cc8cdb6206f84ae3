// A window that ends a sequence ends it however it is closed, and only once.
#include <gtest/gtest.h>

#include <string>

#include "UI/OkStyleWindow.h"
#include "UI/SceneCanvas.h"
#include "UI/SequenceEndingWindow.h"
#include "UI/UIWindowsManager.h"
#include "game/ui/UITestDriver.h"

namespace {

using Korvani::UI::OkStyleWindow;
using Korvani::UI::SequenceEndingWindow;

// Gives each test an empty scene with a canvas and a window factory. The builder fills both
// pointers, which stay valid while the scene is loaded.
class SequenceEndingWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        rt.scenes.Register("Test", [this](Engine::Scene& scene) {
            canvas = &Korvani::UI::SceneCanvas::Create(scene);
            windows = &Korvani::UI::SceneCanvas::CreateWindowsManager(scene);
        });
        rt.scenes.LoadNow("Test");
        driver.Frames();
    }

    Engine::Runtime rt;
    KorvaniTest::UITestDriver driver{rt};
    Engine::GameObject* canvas = nullptr;
    Korvani::UI::UIWindowsManager* windows = nullptr;
};

TEST_F(SequenceEndingWindowTest, TheButtonAndTheCloseButtonEachEndTheSequenceOnce) {
    struct Case {
        const char* how;
        bool button, close;  // pressed, in this order, in one frame
    };
    // In "both", the second click arrives before any frame has run, so the window must remember
    // that it has already ended the sequence.
    const Case cases[] = {{"button", true, false}, {"close", false, true}, {"both", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        int ends = 0;
        Engine::GameObject& root = SequenceEndingWindow::CreateOkStyle(
            *windows, *canvas, "You fell ill.", "Ok", [&ends] { ++ends; });
        // The reference is used only before the next Frames call, since the window is gone after
        // it.
        auto& window = *root.GetComponent<OkStyleWindow>();
        driver.Frames();
        if (c.button)
            window.button->Click();
        if (c.close)
            window.closeButton->Click();
        driver.Frames();
        EXPECT_EQ(ends, 1);
        // Also leaves the screen empty for the next case.
        EXPECT_TRUE(driver.Windows().empty());
    }
}

TEST_F(SequenceEndingWindowTest, APlayersClickOnTheCloseButtonEndsIt) {
    int ends = 0;
    SequenceEndingWindow::CreateOkStyle(*windows, *canvas, "No sofa.", "Ok", [&ends] { ++ends; });
    driver.Frames();
    // Goes through the driver's pointer click, where the test above calls Click on the button
    // directly, so the close button must also be reachable on screen.
    driver.Click(*driver.Windows().front()->CloseButton());
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(driver.Windows().empty());
}

}  // namespace
