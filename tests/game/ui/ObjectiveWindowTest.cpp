/*
 * Attains game objectives by number and checks the money paid and the windows shown. The fixture's
 * scene wires an ObjectiveWindowStep to a window factory and a canvas. A reward can lift the
 * player's money over the threshold of a money objective, which then pays and opens a window of
 * its own. Windows still open when a scene ends pass through SceneParams to the next scene, so
 * tests that reuse a scene have to clear that state.
 */
#include <gtest/gtest.h>

#include "General/GameData.h"
#include "General/GeneralUtils.h"
#include "General/SceneParams.h"
#include "UI/ObjectiveWindowStep.h"
#include "UI/SceneCanvas.h"
#include "UI/UIWindowsManager.h"
#include "game/GameTestSupport.h"
#include "game/ui/UITestDriver.h"

namespace {

namespace G = Korvani::General;

// A scene with a controller named as the city's, its window factory and the canvas.
class ObjectiveWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The game data is static, so objectives reached in an earlier test would otherwise count
        // as already paid.
        KorvaniTest::ResetGameData();
        rt.scenes.Register("Test", [](Engine::Scene& scene) {
            Engine::GameObject& canvas = Korvani::UI::SceneCanvas::Create(scene);
            Engine::GameObject& controller = scene.CreateObject("City Mgr");
            auto& windows = Korvani::UI::SceneCanvas::CreateWindowsManager(scene, &controller);
            auto& goals = controller.AddComponent<Korvani::UI::ObjectiveWindowStep>();
            goals.UIWindowsMan = Engine::RefTo(&windows);
            goals.canvasGO = canvas.GetRef();
        });
        rt.scenes.LoadNow("Test");
        driver.Frames();
    }

    // Lists the labels in the driver's window order, topmost first. An objective window has one
    // such label, so the size of the result is also the number of windows.
    std::vector<std::string> WindowTexts() const {
        std::vector<std::string> texts;
        for (auto* window : driver.Windows()) {
            for (auto* label : window->VisibleLabels())
                texts.push_back(label->text);
        }
        return texts;
    }

    Engine::Runtime rt;
    KorvaniTest::UITestDriver driver{rt};
};

std::string Achieved(const char* text, int reward) {
    return std::string("Objective achieved : ") + text + ". Reward : $" + std::to_string(reward);
}

TEST_F(ObjectiveWindowTest, MoneyGoalsWindowsLieUnderTheGoalsOwn) {
    struct Case {
        std::int32_t money;
        int goal;
        std::int32_t expectedMoney;
        std::vector<std::string> windowsTopFirst;
    };
    // The first case pays 200 on 420, and 620 passes $500, so 100 more makes 720. In the second,
    // goal 9 pays 100 on 980, and 1080 passes $1000, so 200 more makes 1280. In the third, 150
    // reaches no threshold.
    const Case cases[] = {
        {420,
         3,
         720,
         {Achieved("Buy a new car", 200),
          Achieved("Have at least $500 in your bank account", 100)}},
        {980,
         9,
         1280,
         {Achieved("Have at least $500 in your bank account", 100),
          Achieved("Have at least $1000 in your bank account", 200)}},
        {100, 6, 150, {Achieved("Enter a friend's house", 50)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goal);
        // A fresh scene and game: the last case's windows, still open, are forgotten.
        rt.scenes.Unload();
        // Comes after Unload, since ending a scene hands its open windows on to the next one.
        // Resetting first would let the last case's windows appear in this one.
        KorvaniTest::ResetGameData();
        rt.scenes.LoadNow("Test");
        G::GameData::money = c.money;
        G::GeneralUtils::GameObjectiveIsAttained(c.goal);
        EXPECT_EQ(G::GameData::money, c.expectedMoney);
        EXPECT_EQ(WindowTexts(), c.windowsTopFirst);
        // Reached again: nothing paid, nothing shown.
        G::GeneralUtils::GameObjectiveIsAttained(c.goal);
        EXPECT_EQ(G::GameData::money, c.expectedMoney);
        EXPECT_EQ(WindowTexts().size(), c.windowsTopFirst.size());
    }
}

TEST_F(ObjectiveWindowTest, TheWindowsButtonOnlyClosesIt) {
    G::GeneralUtils::GameObjectiveIsAttained(2);
    // Read after the reward was paid, so the comparison below measures the click alone.
    const std::int32_t money = G::GameData::money;
    ASSERT_TRUE(driver.ClickLabelled("Ok"));
    EXPECT_TRUE(driver.Windows().empty());
    EXPECT_EQ(G::GameData::money, money);
}

TEST_F(ObjectiveWindowTest, AWindowStillOpenWhenItsSceneEndsOpensInTheNextOne) {
    G::GeneralUtils::GameObjectiveIsAttained(2);
    ASSERT_TRUE(driver.ClickLabelled("Ok"));  // seen: not shown again
    // Chosen so that the reward of 50 gives 530 and reaches the $500 objective too: two windows
    // must be carried over, in the same order.
    G::GameData::money = 480;
    // Reached on the doorstep: the scene changes at the end of this frame.
    G::GeneralUtils::GameObjectiveIsAttained(6);
    rt.scenes.LoadScene("Test");
    driver.Frames(2);
    EXPECT_EQ(WindowTexts(),
              (std::vector<std::string>{Achieved("Enter a friend's house", 50),
                                        Achieved("Have at least $500 in your bank account", 100)}));
    // Opening the carried windows empties the list, otherwise they would come back in every later
    // scene.
    EXPECT_TRUE(G::SceneParams::allScenes.unseenObjectiveWindows.empty());
    // Seen there, they are gone for good.
    ASSERT_TRUE(driver.ClickLabelled("Ok"));
    ASSERT_TRUE(driver.ClickLabelled("Ok"));
    // Another scene change, this time with nothing left open, so no window may follow.
    rt.scenes.LoadScene("Test");
    driver.Frames(2);
    EXPECT_TRUE(WindowTexts().empty());
}

}  // namespace
