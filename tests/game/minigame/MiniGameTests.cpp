// The reflex mini-game: which button matches which element, the score that never goes below
// zero, an element replaced at once after a press or a miss, and what the element looks like.
#include <gtest/gtest.h>

#include <set>

#include "General/MiniGameButton.h"
#include "General/MiniGameMgr.h"
#include "UI/SceneCanvas.h"
#include "UI/UIPictures.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UITestDriver.h"

namespace {

using Korvani::General::MiniGameMgr;
namespace Pictures = Korvani::UI;

// At 60 frames a second this is 10 pixels a frame. The waits of four seconds depend on it: the
// element needs 3.6 s to cross, so each wait holds exactly one miss. At double the speed a second
// miss would fit in and the expected scores would no longer hold.
constexpr float kSpeed = 600;  // pixels per second

// A game started on the canvas of an otherwise empty scene, at 1920x1080.
class MiniGameTest : public ::testing::Test {
  protected:
    // The scene's builder runs inside LoadNow, so the game exists only from that call on. The
    // speed is set before Initialize, so that the game starts with it, and the frame run
    // afterwards lets the first element be launched and laid out.
    void SetUp() override {
        rt.screen = {1920, 1080};
        // A fixed seed makes the draws the same in every run; the test that counts the names seen
        // in forty launches needs this.
        rt.random.Seed(11);
        rt.scenes.Register("Game", [this](Engine::Scene& scene) {
            Engine::GameObject& canvas = Korvani::UI::SceneCanvas::Create(scene);
            auto tpl = MiniGameMgr::MakeTemplate();
            Engine::GameObject& object = Engine::Instantiate(*tpl, scene);
            game = object.GetComponent<MiniGameMgr>();
            game->speed = kSpeed;
            game->Initialize(canvas);
        });
        rt.scenes.LoadNow("Game");
        driver.Frames();
    }
    // The bar's children stand in the order of MiniGameMgr::kButtons, so a position here is also a
    // row of that table.
    Engine::GameObject& Bar() const { return *game->buttons; }
    // A player's press of the bar's button at `position`.
    void Press(std::size_t position) {
        driver.Click(*Bar().Child(position).GetComponent<Engine::Button>());
    }
    // Looked up afresh on each call, because a press or a miss destroys the element; a reference
    // taken before a press must not be used after it.
    Engine::Image& Element() const { return *game->spriteLaunched->GetComponent<Engine::Image>(); }
    // The element's centre in screen pixels, as laid out.
    Engine::Vec2 ElementCentre() const {
        return game->spriteLaunched->GetComponent<Engine::RectTransform>()->rect.Center();
    }

    Engine::Runtime rt;
    // Declared after the runtime it is built from: members are constructed in this order and
    // destroyed in the reverse one.
    KorvaniTest::UITestDriver driver{rt};
    // Null until the scene has loaded. The object belongs to the scene, so this pointer must not
    // be followed once the game has ended.
    MiniGameMgr* game = nullptr;
};

TEST_F(MiniGameTest, TheFourButtonsStandForTheirColourAndShapeAndShowThem) {
    ASSERT_GE(Bar().Children().size(), 4u);
    // In the order of the buttons, since the loop uses one index for the picture, the child and
    // the table row.
    const char* pictures[] = {
        Pictures::UIPictures::kMiniGameSquare, Pictures::UIPictures::kMiniGameCircle,
        Pictures::UIPictures::kMiniGameTriangle, Pictures::UIPictures::kMiniGameDiamond};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Engine::GameObject& button = Bar().Child(i);
        const auto& meaning = *button.GetComponent<Korvani::General::MiniGameButton>();
        EXPECT_EQ(meaning.color, MiniGameMgr::kButtons[i].color);
        EXPECT_EQ(meaning.shape, MiniGameMgr::kButtons[i].shape);
        EXPECT_EQ(button.GetComponent<Engine::Image>()->color,
                  MiniGameMgr::ColorNamed(meaning.color));
        EXPECT_EQ(button.FindDescendant("Shape")->GetComponent<Engine::Image>()->picture,
                  pictures[i]);
    }
    // The loop compares the buttons with the game's own table and would follow a reordering of it;
    // this literal fixes the first row independently.
    EXPECT_EQ(MiniGameMgr::kButtons[0].color, std::string("blue"));
    EXPECT_EQ(game->scoreUI->text, "Score : 0");
}

// Every element the game can ask for is matched by exactly one button.
struct Asked {
    bool isShape;
    const char* name;
    // Position in the bar, from 0 to 3, of the one button that scores.
    std::size_t rightPosition;
};

class MiniGameMatch : public MiniGameTest, public ::testing::WithParamInterface<Asked> {};

TEST_P(MiniGameMatch, OnlyTheMatchingButtonScores) {
    const Asked& asked = GetParam();
    for (std::size_t position = 0; position < 4; ++position) {
        SCOPED_TRACE(position);
        // Starting from 1 keeps both outcomes visible: a right press gives 2 and a wrong one 0,
        // without the floor at zero hiding the loss.
        game->score = 1;
        // Set again on each turn, because the previous press launched a new element with its own
        // draw. The press is judged by these two fields, whatever picture the element on screen
        // has.
        game->isShape = asked.isShape;
        game->shapeOrColor = asked.name;
        Press(position);
        EXPECT_EQ(game->score, position == asked.rightPosition ? 2 : 0);
        EXPECT_EQ(game->scoreUI->text, MiniGameMgr::ScoreText(game->score));
    }
}

// Each position occurs twice, once for its colour and once for its shape. The names double as test
// names, so they must stay unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Elements, MiniGameMatch,
                         ::testing::Values(Asked{false, "yellow", 1}, Asked{true, "circle", 1},
                                           Asked{false, "blue", 0}, Asked{true, "square", 0},
                                           Asked{false, "green", 2}, Asked{true, "triangle", 2},
                                           Asked{false, "red", 3}, Asked{true, "diamond", 3}),
                         [](const ::testing::TestParamInfo<Asked>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(MiniGameTest, AtZeroAWrongPressAndAMissLeaveTheScoreAtZero) {
    game->isShape = false;
    game->shapeOrColor = "red";
    Press(0);  // blue: wrong
    EXPECT_EQ(game->score, 0);
    EXPECT_EQ(game->scoreUI->text, "Score : 0");
    // The element crosses 1920 pixels and its own width at 600 pixels a second: gone in 3.6 s.
    const Engine::ObjectRef crossing = game->spriteLaunched;
    driver.Frames(60 * 4);
    EXPECT_EQ(crossing.Get(), nullptr);  // missed, and a new one is on its way
    EXPECT_NE(game->spriteLaunched.Get(), nullptr);
    EXPECT_EQ(game->score, 0);
}

TEST_F(MiniGameTest, APressOrAMissReplacesTheElementAtOnce) {
    game->score = 3;
    const Engine::ObjectRef first = game->spriteLaunched;
    game->isShape = true;
    game->shapeOrColor = "square";
    Press(0);  // right
    EXPECT_EQ(game->score, 4);
    // Stops the test here if no element was launched, as the following steps wait for this second
    // one to be missed.
    ASSERT_NE(game->spriteLaunched.Get(), nullptr);
    EXPECT_EQ(first.Get(), nullptr);
    const Engine::ObjectRef second = game->spriteLaunched;
    driver.Frames(60 * 4);  // missed
    EXPECT_EQ(game->score, 3);
    EXPECT_EQ(second.Get(), nullptr);
    EXPECT_NE(game->spriteLaunched.Get(), nullptr);
}

TEST_F(MiniGameTest, TheElementStartsJustLeftOfTheScreenAboveTheMiddleAndCrossesAtItsSpeed) {
    game->isShape = false;
    game->shapeOrColor = "red";
    Press(3);  // a fresh element, launched in this frame
    const Engine::Rect start = game->spriteLaunched->GetComponent<Engine::RectTransform>()->rect;
    // One frame has moved it already: it moves in the frame it starts.
    EXPECT_NEAR(start.x + start.w, kSpeed / 60, 0.5f);
    EXPECT_NEAR(ElementCentre().y, 1080 / 2 - 100, 0.5f);
    const float x = ElementCentre().x;
    driver.Frames(30);
    // Thirty frames are half a second, so the centre moves 300 pixels.
    EXPECT_NEAR(ElementCentre().x - x, kSpeed / 2, 0.5f);
}

TEST_F(MiniGameTest, AColourKeepsTheTemplatesPictureAndAShapeTheTemplatesTint) {
    std::set<std::string> seen;
    for (int launch = 0; launch < 40; ++launch) {
        const Engine::Image& element = Element();
        if (game->isShape) {
            EXPECT_EQ(element.color, Engine::Color::White());
            EXPECT_NE(element.picture, Pictures::UIPictures::kMiniGameSplash);
        } else {
            EXPECT_EQ(element.picture, Pictures::UIPictures::kMiniGameSplash);
            EXPECT_EQ(element.color, MiniGameMgr::ColorNamed(game->shapeOrColor));
        }
        seen.insert(game->shapeOrColor);
        // Pressing the buttons in turn is enough: right or wrong, each press launches the next
        // element.
        Press(static_cast<std::size_t>(launch % 4));
    }
    // Eight names are the four colours and the four shapes.
    EXPECT_EQ(seen.size(), 8u);  // both draws reach every row
    EXPECT_EQ(MiniGameMgr::ColorNamed("red"), Engine::Color::Rgb(0xE2, 0x41, 0x00));
    EXPECT_EQ(MiniGameMgr::ColorNamed("yellow"), Engine::Color::Rgb(0xF4, 0xFF, 0x2F));
    EXPECT_EQ(MiniGameMgr::ColorNamed("blue"), Engine::Color::Rgb(0x3D, 0x3D, 0xFF));
    EXPECT_EQ(MiniGameMgr::ColorNamed("green"), Engine::Color::Rgb(0x06, 0x93, 0x00));
}

TEST_F(MiniGameTest, EndGameRemovesEverythingItMade) {
    Engine::GameObject* canvas = rt.scenes.Active()->Find("Canvas");
    const std::size_t before = canvas->Children().size();
    game->EndGame();
    // A frame passes before the checks, so that removals left to the end of a frame are counted
    // too.
    driver.Frames();
    EXPECT_EQ(rt.scenes.Active()->Find("MiniGame"), nullptr);
    EXPECT_EQ(rt.scenes.Active()->Find("MiniGameButtons"), nullptr);
    EXPECT_EQ(rt.scenes.Active()->Find("MiniGameScore"), nullptr);
    EXPECT_EQ(rt.scenes.Active()->Find("MiniGameElement"), nullptr);
    // Four names are gone but the canvas loses three children: the game's own object was
    // instantiated in the scene, not under the canvas.
    EXPECT_EQ(canvas->Children().size(), before - 3);
}

}  // namespace
