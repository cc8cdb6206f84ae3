/*
 * Plays the game by script at one screen size and measures the widgets it shows. A test may fill
 * `store` first, then calls StartAtMainMenu, and from there alternates Run, which moves the game
 * on, with CheckScreen, which judges the current state. CheckScreen walks the tree of each canvas
 * through Visit, and CheckWidget gathers the faults and smallest sizes in one Findings. The store
 * has to be filled before the part of the game that reads it starts.
 */
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "BuildConfig.h"
#include "General/ContentPaths.h"
#include "General/GameParams.h"
#include "General/GameScenes.h"
#include "driver/DriverContext.h"
#include "driver/ScriptParser.h"
#include "driver/ScriptRunner.h"
#include "engine/MemoryStore.h"
#include "engine/WebAddress.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UISystem.h"
#include "game/GameTestSupport.h"
#include "render/Renderer.h"
#include "render/TextCache.h"
#include "render/UIRenderer.h"
#include "render/Window.h"

// The size rules of the interface, checked over what a player sees of a screen after layout:
// every touch target at least 44 pixels each way, every text at least 14 pixels, and no label
// shrunk to fit its box below 70 % of the size its style asks for. The game runs on an in-memory
// store, driven by driver scripts; set KORVANI_RENDER_SHOTS to a folder to get a picture of each
// screen checked.

namespace RenderTest {

inline constexpr float kMinTarget = 44;
inline constexpr float kMinText = 14;
inline constexpr float kMinShrink = 0.7f;

struct Size {
    int width, height;
};

// Used both as a test name suffix and in picture file names, so it keeps to letters and digits, as
// in 720x1280.
inline std::string Name(const Size& size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

// The saved game the end-to-end scripts share (tests/e2e/fixtures), into a store in memory: its
// rows read ('Key', 'text', 'value') or ('Key', 'int', 123), one a line.
inline void LoadSavedGame(Engine::KeyValueStore& store) {
    std::ifstream in(Korvani::General::ContentDir() +
                     "/../tests/e2e/fixtures/saved_game_at_home.sql");
    ASSERT_TRUE(in) << "no saved-game fixture";
    int rows = 0;
    for (std::string line; std::getline(in, line);) {
        // Lines without a row, such as other statements, are passed over. Taking the last bracket
        // keeps a bracket inside a value from ending the row early.
        const std::size_t open = line.find("('");
        const std::size_t close = line.rfind(')');
        if (open == std::string::npos || close == std::string::npos)
            continue;
        std::vector<std::string> fields;
        const std::string row = line.substr(open + 1, close - open - 1);
        // Takes one field per turn. For 'Money', 'int', 250 the first two run from quote to quote,
        // and the last, unquoted, runs to the end of the row. A text value may hold commas but no
        // single quote, since the next quote ends the field. An empty '' still yields a field,
        // which the count of three relies on.
        for (std::size_t at = 0; at < row.size();) {
            at = row.find_first_not_of(", ", at);
            if (at == std::string::npos)
                break;
            const bool quoted = row[at] == '\'';
            const std::size_t from = quoted ? at + 1 : at;
            const std::size_t to = row.find(quoted ? '\'' : ',', from);
            fields.push_back(row.substr(from, to == std::string::npos ? to : to - from));
            at = to == std::string::npos ? row.size() : to + 1;
        }
        ASSERT_EQ(fields.size(), 3u) << line;
        if (fields[1] == "int")
            store.SetInt(fields[0], std::stoi(fields[2]));
        else
            store.SetString(fields[0], fields[2]);
        ++rows;
    }
    // An exact count makes a row that was skipped by the parser fail here rather than as an odd
    // screen later. Update it when rows are added to the fixture.
    ASSERT_EQ(rows, 15);
}

// Runs once for each Size the suite is instantiated with, with a fresh runtime, window and store
// each time.
class ScreenRulesTest : public ::testing::TestWithParam<Size> {
  protected:
    void SetUp() override {
        std::string error;
        // The window stays small at every tested size; layout follows runtime.screen, and SaveShot
        // passes its own width and height.
        ASSERT_TRUE(window.Open({320, 240, false, "Korvani Life test"}, error)) << error;
        ASSERT_TRUE(renderer.Init(error)) << error;
        ASSERT_TRUE(text.Init(BuildConfig::kFontPath, BuildConfig::kFontBoldPath, error)) << error;
        // Answers that the address was opened without opening anything, so a script that clicks a
        // link starts no browser.
        Engine::SetWebAddressOpener([](const std::string&) { return true; });
        runtime.screen = {GetParam().width, GetParam().height};
        runtime.time.virtualClock = true;
        auto memory = std::make_unique<Engine::MemoryStore>();
        // The raw pointer is taken before ownership moves to the runtime. It lets tests edit the
        // saved game and stays valid only as long as the runtime keeps this store.
        store = memory.get();
        runtime.SetStore(std::move(memory));
        Korvani::RegisterGameScenes(runtime.scenes, KorvaniTest::Content());
        // This pointer is static and outlives a test, so it is cleared here and in TearDown to
        // keep one test's game out of the next.
        Korvani::General::GameParams::gameParams = nullptr;
        context.FailOnRuntimeErrors();
    }
    void TearDown() override { Korvani::General::GameParams::gameParams = nullptr; }

    void StartAtMainMenu() {
        runtime.scenes.LoadNow("MainMenu");
        context.StepFrame();
    }
    // Parses the whole script, then runs it against the live game, so state carries over from one
    // call to the next. A failed step is a fatal failure of this function, but control still
    // returns to the test body.
    void Run(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream errors;
        ASSERT_EQ(Driver::ScriptRunner(context, errors).Run(Driver::ScriptParser::Parse(in)), 0)
            << errors.str();
    }
    bool Upright() const { return GetParam().height > GetParam().width; }

    // Checks the rules over the visible widgets of the screen and says what the smallest were.
    void CheckScreen(const std::string& screen) {
        SCOPED_TRACE(screen);
        Findings found;
        // Faults are collected over all canvases and reported afterwards as non-fatal failures, so
        // one run names each offending widget and the test goes on to its next screen.
        for (const auto& canvas : runtime.ui.Canvases())
            Visit(*canvas.object, canvas.scale, kEverywhere, found);
        for (const std::string& fault : found.faults)
            ADD_FAILURE() << fault;
        std::printf("%-34s %s: smallest target %.0f px (%s), smallest text %d px (%s)\n",
                    screen.c_str(), Name(GetParam()).c_str(), found.target,
                    found.targetName.c_str(), found.text, found.textName.c_str());
        SaveShot(screen);
    }

  private:
    static constexpr Engine::Rect kEverywhere{-1e9f, -1e9f, 2e9f, 2e9f};
    // The smallest sizes start far above real ones, so the first widget measured replaces them. On
    // a screen with no enabled button the printed target stays at 1000000000 with an empty name.
    struct Findings {
        std::vector<std::string> faults;
        float target = 1e9f;
        std::string targetName;
        int text = 1 << 20;
        std::string textName;
    };

    // Walks an object and its children, carrying down the scale and the area still visible. An
    // inactive object hides its whole subtree, while one that is merely out of view does not, as
    // its children may lie elsewhere.
    void Visit(const Engine::GameObject& o, float scale, Engine::Rect clip, Findings& found) {
        if (!o.ActiveSelf() || o.IsDestroyed())
            return;
        const auto* rt = o.GetComponent<Engine::RectTransform>();
        const Engine::Rect screen{0, 0, static_cast<float>(GetParam().width),
                                  static_cast<float>(GetParam().height)};
        const bool seen = rt != nullptr && rt->rect.Intersect(clip).Intersect(screen).w > 0 &&
                          rt->rect.Intersect(clip).Intersect(screen).h > 0;
        if (rt != nullptr)
            scale = rt->layoutScale;
        // Passes the full rectangle, not the visible part, so a list row cut by the edge of its
        // scroll area is judged by its real size.
        if (seen)
            CheckWidget(o, rt->rect, scale, found);
        // Narrowed after the object's own check, so it affects only the children: rows scrolled
        // out of the area are not measured.
        if (rt != nullptr && o.GetComponent<Engine::ScrollRect>() != nullptr)
            clip = clip.Intersect(rt->rect);
        for (const auto& child : o.Children())
            Visit(*child, scale, clip, found);
    }

    void CheckWidget(const Engine::GameObject& o, const Engine::Rect& rect, float scale,
                     Findings& found) {
        const auto* button = o.GetComponent<Engine::Button>();
        if (button != nullptr && button->enabled) {
            // The shorter side decides: a button of 120 by 40 counts as 40 and fails the limit of
            // 44.
            const float side = std::min(rect.w, rect.h);
            if (side < found.target) {
                found.target = side;
                found.targetName = o.name;
            }
            if (side < kMinTarget) {
                found.faults.push_back("button \"" + o.name + "\" is " + Px(rect.w) + "x" +
                                       Px(rect.h) + " px");
            }
        }
        const auto* label = o.GetComponent<Engine::Label>();
        if (label == nullptr || !label->enabled || label->text.empty() || label->color.a <= 0)
            return;
        // Asks for the text just as the interface renderer does, so the size measured is the size
        // drawn after shrinking to the box. No image counts as 0 pixels and is reported as a
        // fault.
        const Render::TextRequest request = Render::UIRenderer::RequestFor(*label, rect, scale);
        const Render::TextImage* image = text.Get(request, 0);
        const int drawn = image != nullptr ? image->pixelSize : 0;
        if (drawn < found.text) {
            found.text = drawn;
            found.textName = label->text;
        }
        // Both limits apply: text asked at 30 and drawn at 20 passes the minimum of 14 but fails
        // the shrink rule, as 0.7 * 30 is 21.
        if (static_cast<float>(drawn) < kMinText ||
            static_cast<float>(drawn) < kMinShrink * static_cast<float>(request.pixelSize)) {
            found.faults.push_back("\"" + label->text + "\" is drawn at " + std::to_string(drawn) +
                                   " px for " + std::to_string(request.pixelSize) + " px asked");
        }
    }

    static std::string Px(float v) { return std::to_string(static_cast<int>(v)); }

    void SaveShot(const std::string& screen) {
        const char* dir = std::getenv("KORVANI_RENDER_SHOTS");
        if (dir == nullptr)
            return;
        std::string file = screen;
        // Each character other than a letter or digit becomes a dash, so "city, driving" at
        // 720x1280 is saved as city--driving-720x1280.png. The cast is needed because isalnum is
        // undefined for negative values.
        std::replace_if(
            file.begin(), file.end(),
            [](char c) { return std::isalnum(static_cast<unsigned char>(c)) == 0; }, '-');
        const int w = GetParam().width, h = GetParam().height;
        renderer.DrawFrame(*runtime.scenes.Active(), runtime.ui, w, h);
        renderer.SaveScreenshot(std::string(dir) + "/" + file + "-" + Name(GetParam()) + ".png", w,
                                h);
    }

  protected:
    Engine::Runtime runtime;
    Render::Window window;
    Render::Renderer renderer;
    Render::TextCache text;
    // Holds on to the runtime, so it must stay declared below it: it is then built after the
    // runtime and destroyed before it.
    Driver::DriverContext context{runtime, std::cout};
    Engine::MemoryStore* store = nullptr;
};

}  // namespace RenderTest
