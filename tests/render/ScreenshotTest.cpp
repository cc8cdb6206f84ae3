/*
 * Saves frames as PNG files and reads them back with stb_image to compare them with what was
 * drawn. The fixture adds a scratch folder to the hidden window and renderer of its base, and
 * removes it after each test. The define below makes this source file hold the body of stb_image,
 * so no other file linked into the same program may set it too.
 */
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <filesystem>
#include <memory>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "render/RenderFixture.h"

namespace RenderTest {
namespace {

namespace fs = std::filesystem;

class ScreenshotTest : public RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // The process number keeps test programs that run side by side out of each other's folder.
        dir = fs::temp_directory_path() / ("korvani-shot-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(ScreenshotTest, WritesThePixelsOfTheFrameAsPng) {
    Show([](Engine::Scene& scene) {
        Engine::GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Engine::Canvas>();
        canvas.AddComponent<Engine::RectTransform>();
        Engine::GameObject& corner = canvas.CreateChild("Corner");
        corner.AddComponent<Engine::RectTransform>().Place({0, 0}, {0, 0}, {300, 300}, {0, 0});
        corner.AddComponent<Engine::Image>().color = Engine::Color::Rgb(250, 200, 20);
    });
    const std::string path = (dir / "frame.png").string();
    ASSERT_TRUE(renderer.SaveScreenshot(path, kWidth, kHeight));

    int w = 0, h = 0, channels = 0;
    // Asking for 4 channels gives four bytes a pixel whatever the file holds, which the offsets
    // below rely on. The deleter frees the image even when a check ends the test early.
    std::unique_ptr<stbi_uc, void (*)(void*)> png(stbi_load(path.c_str(), &w, &h, &channels, 4),
                                                  stbi_image_free);
    ASSERT_NE(png, nullptr) << stbi_failure_reason();
    EXPECT_EQ(w, kWidth);
    EXPECT_EQ(h, kHeight);
    // Pixel (10, 10) starts at byte (10 * 640 + 10) * 4 = 25640. Only the top left corner has the
    // panel, so an image saved upside down fails here.
    const stbi_uc* topLeft = png.get() + (10 * kWidth + 10) * 4;
    EXPECT_TRUE(Near({topLeft[0], topLeft[1], topLeft[2]}, {250, 200, 20})) << "rows run top first";
    const stbi_uc* bottomRight = png.get() + ((kHeight - 10) * kWidth + kWidth - 10) * 4;
    EXPECT_TRUE(
        Near({bottomRight[0], bottomRight[1], bottomRight[2]}, At(kWidth - 10, kHeight - 10)));
    EXPECT_EQ(bottomRight[3], 255);
}

// The order matters: the first save must come before Show, while there is no frame. After it, a
// width of 1280 does not match the frame of 640, and the last path lies in a folder that was never
// made. The final check shows that the refused saves left no file behind.
TEST_F(ScreenshotTest, FailsWithoutAFrameOfThatSizeOrAWritablePath) {
    const std::string path = (dir / "frame.png").string();
    EXPECT_FALSE(renderer.SaveScreenshot(path, kWidth, kHeight)) << "nothing drawn yet";
    Show([](Engine::Scene&) {});
    EXPECT_FALSE(renderer.SaveScreenshot(path, kWidth * 2, kHeight));
    EXPECT_FALSE(
        renderer.SaveScreenshot((dir / "missing" / "frame.png").string(), kWidth, kHeight));
    EXPECT_FALSE(fs::exists(path));
}

}  // namespace
}  // namespace RenderTest
