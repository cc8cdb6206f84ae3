/*
 * Checks sound through a service that can be asked what it has played: button presses, the active
 * scene's ambient loop and loops held by a handle. The runtime tests feed in input or scene
 * changes and read the result after a frame, and one of them is about the F11 and Escape keys
 * instead. The last test uses the service alone, without a runtime.
 */
#include "engine/SoundService.h"

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/GameObject.h"
#include "engine/SilentSound.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using EngineTest::RuntimeTest;

// The cast throws std::bad_cast if the runtime under test was given another kind of sound service.
Engine::SilentSound& Heard(Engine::Runtime& rt) {
    return dynamic_cast<Engine::SilentSound&>(rt.Sound());
}

TEST_F(RuntimeTest, EveryClickedButtonPlaysThePressAndNothingElseDoes) {
    int clicks = 0;
    Load([&clicks](Engine::Scene& scene) {
        Engine::GameObject& canvas = scene.CreateObject("Canvas");
        canvas.layer = Engine::Layer::UI;
        canvas.AddComponent<Engine::Canvas>();
        canvas.AddComponent<Engine::RectTransform>();
        Engine::GameObject& button = canvas.CreateChild("Button");
        button.AddComponent<Engine::RectTransform>().Place({0, 0}, {100, 100}, {200, 200});
        button.AddComponent<Engine::Image>();
        button.AddComponent<Engine::Button>().AddClickHandler([&clicks] { ++clicks; });
    });
    Frames(1);
    // A click on the button, then one beside it and a press dragged off it.
    for (auto [from, to] : {std::pair{Engine::Vec2{100, 100}, Engine::Vec2{110, 100}},
                            {Engine::Vec2{900, 900}, Engine::Vec2{900, 900}},
                            {Engine::Vec2{100, 100}, Engine::Vec2{900, 900}}}) {
        // Press and release fall in separate frames. Only the first pair has both ends on the
        // button: its ten-pixel move is still a click, and the other two must add neither click
        // nor sound.
        rt.input.PressPointer(from);
        Frames(1);
        rt.input.ReleasePointer(to);
        Frames(1);
    }
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Heard(rt).Played(), std::vector<std::string>{Engine::Sounds::kPress});
}

TEST_F(RuntimeTest, TheAmbientLoopFollowsTheActiveScene) {
    rt.scenes.Register("Menu",
                       [](Engine::Scene& s) { s.ambientSound = Engine::Sounds::kAmbientMenu; });
    rt.scenes.Register("Quiet", [](Engine::Scene&) {});
    rt.scenes.LoadNow("Menu");
    Frames(1);
    EXPECT_EQ(Heard(rt).Ambient(), Engine::Sounds::kAmbientMenu);
    // "Quiet" sets no ambientSound, so the loop of "Menu" must not carry over into it.
    rt.scenes.LoadScene("Quiet");
    Frames(1);
    EXPECT_EQ(Heard(rt).Ambient(), "");
}

TEST_F(RuntimeTest, F11SwitchesFullScreenAndAKeyCountsInOneFrameOnly) {
    LoadEmpty();
    rt.input.PressKey(Engine::Key::F11);
    rt.input.PressKey(Engine::Key::Escape);
    Frames(1);
    EXPECT_TRUE(rt.screen.fullscreen);
    EXPECT_FALSE(rt.input.KeyDown(Engine::Key::Escape));  // cleared at the end of its frame
    rt.input.PressKey(Engine::Key::F11);
    // Two frames on purpose: were the key still counted in the second one, full screen would be
    // switched back on.
    Frames(2);
    EXPECT_FALSE(rt.screen.fullscreen);
}

TEST(SoundLoop, PlaysWhileItsHandleLivesAndOutlivesNoService) {
    auto sound = std::make_shared<Engine::SilentSound>();
    Engine::SoundLoop kept;
    {
        Engine::SoundLoop car = sound->Loop(Engine::Sounds::kCar);
        EXPECT_EQ(sound->Loops(), std::vector<std::string>{Engine::Sounds::kCar});
        // car ends with this block, but the move has handed the loop to kept, so it plays on.
        kept = std::move(car);
    }
    EXPECT_TRUE(kept.Playing());
    EXPECT_EQ(sound->Loops().size(), 1u);
    kept.Stop();
    EXPECT_TRUE(sound->Loops().empty());
    Engine::SoundLoop orphan = sound->Loop(Engine::Sounds::kCar);
    sound.reset();  // the service goes first: the handle then stops nothing
    EXPECT_FALSE(orphan.Playing());
}

}  // namespace
