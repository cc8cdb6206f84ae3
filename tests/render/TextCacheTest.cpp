/*
 * Checks when the text cache draws a text anew and how it fits one into a box, judged by its miss
 * counter, its entry count and the images it returns. The time is handed in with each call, so a
 * text can grow idle without any waiting.
 */
#include "BuildConfig.h"
#include "render/RenderFixture.h"
#include "render/TextCache.h"

namespace RenderTest {
namespace {

class TextCacheTest : public RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        std::string error;
        ASSERT_TRUE(cache.Init(BuildConfig::kFontPath, BuildConfig::kFontBoldPath, error)) << error;
    }
    Render::TextCache cache;
};

TEST_F(TextCacheTest, KeepsTextsInUseAndFreesIdleOnes) {
    Render::TextRequest menu{"New game", 40};
    Render::TextRequest tip{"Tip of the day", 24};
    ASSERT_NE(cache.Get(menu, 0), nullptr);
    ASSERT_NE(cache.Get(tip, 0), nullptr);
    ASSERT_NE(cache.Get(menu, 4), nullptr);
    EXPECT_EQ(cache.MissCount(), 2);

    // At 6 with a limit of 5, the tip last asked for at 0 has to go, while the menu text, asked
    // for again at 4, has idled only 2 and stays.
    cache.Evict(6, 5);  // the tip has not been drawn for six seconds
    EXPECT_EQ(cache.Size(), 1u);
    cache.Get(menu, 6);
    EXPECT_EQ(cache.MissCount(), 2);
    cache.Get(tip, 6);
    EXPECT_EQ(cache.MissCount(), 3) << "an evicted text is drawn again when needed";
}

TEST_F(TextCacheTest, ShrinksToTheLargestSizeThatFits) {
    Render::TextRequest request{"Objective achieved", 48};
    const Render::TextImage* full = cache.Get(request, 0);
    ASSERT_NE(full, nullptr);
    // Half the width of the text at 48 should lead to a size near 24, hence the range of 20 to 24
    // below.
    request.fitWidth = full->width / 2;
    request.fitHeight = 200;
    const Render::TextImage* fitted = cache.Get(request, 0);
    ASSERT_NE(fitted, nullptr);
    EXPECT_LE(fitted->width, request.fitWidth + 1);
    EXPECT_GE(fitted->pixelSize, 20);
    EXPECT_LE(fitted->pixelSize, 24);
    EXPECT_EQ(cache.Get({"", 40}, 0), nullptr);
}

}  // namespace
}  // namespace RenderTest
