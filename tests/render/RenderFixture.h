/*
 * Draws a scene and hands its pixels to the test. SetUp opens the window and renderer, Show builds
 * and lays out a scene, and Draw reads the finished frame back into `pixels`. At and
 * CountDifferent look only at that copy, so a test must call Show or Draw before them, and Draw
 * again after it changes the scene. Near and ToRgb put colours on a common 0 to 255 scale with
 * room for rounding.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "render/Renderer.h"
#include "render/Window.h"

namespace RenderTest {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// Compares channel by channel, limit included: with the default tolerance a difference of 3 passes
// and 4 fails.
inline bool Near(Rgb a, Rgb b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// Adding 0.5 before the cast rounds to the nearest step: 0.5 gives 128.0 and so 128, and 1.0 gives
// 255.
inline Rgb ToRgb(const Engine::Color& c) {
    auto byte = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b)};
}

// A hidden window under the offscreen driver, a renderer and a runtime with one test scene.
class RenderFixture : public ::testing::Test {
  protected:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 360;

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(window.Open({kWidth, kHeight, false, "Korvani Life test"}, error)) << error;
        ASSERT_TRUE(renderer.Init(error)) << error;
        runtime.screen = {kWidth, kHeight};
    }

    // Builds the scene, runs one frame (layout) and draws it.
    void Show(std::function<void(Engine::Scene&)> builder) {
        runtime.scenes.Register("Test", std::move(builder));
        runtime.scenes.LoadNow("Test");
        runtime.Frame(Engine::Time::kVirtualFrame);
        Draw();
    }

    void Draw() {
        renderer.DrawFrame(*runtime.scenes.Active(), runtime.ui, kWidth, kHeight);
        int w = 0, h = 0;
        // The size checks matter because At computes its index from kWidth, not from the size read
        // back.
        ASSERT_TRUE(renderer.ReadFrame(pixels, w, h));
        ASSERT_EQ(w, kWidth);
        ASSERT_EQ(h, kHeight);
        // Set KORVANI_RENDER_SHOTS to a folder to look at what each test drew.
        if (const char* dir = std::getenv("KORVANI_RENDER_SHOTS")) {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            renderer.SaveScreenshot(std::string(dir) + "/" + info->name() + ".png", kWidth,
                                    kHeight);
        }
    }

    // Fractions are cut off and four bytes make a pixel: At(320, 180) starts at byte (180 * 640 +
    // 320) * 4 = 462080. The point must lie inside the frame, as nothing here checks it.
    Rgb At(float x, float y) const {
        const auto px = static_cast<std::size_t>(x), py = static_cast<std::size_t>(y);
        const std::size_t i = (py * kWidth + px) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }

    // Pixels of the rectangle that differ from `background` by more than the tolerance.
    int CountDifferent(const Engine::Rect& r, Rgb background, int tolerance = 24) const {
        int count = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y) {
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x) {
                // Parts of the rectangle beyond the frame are left out of the count, which also
                // keeps At within its range.
                if (x < 0 || y < 0 || x >= kWidth || y >= kHeight)
                    continue;
                if (!Near(At(static_cast<float>(x), static_cast<float>(y)), background, tolerance))
                    ++count;
            }
        }
        return count;
    }

    Engine::Runtime runtime;
    Render::Window window;
    // Declared after the window, so it is destroyed while the window still exists.
    Render::Renderer renderer;
    std::vector<std::uint8_t> pixels;
};

}  // namespace RenderTest
