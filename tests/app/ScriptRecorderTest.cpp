/*
 * Checks the script text a recorder writes for input fed between frames. Each case is a list of
 * feeds; Record plays them on a real runtime, one frame after each, and reads the finished file
 * back as lines. The test then checks the header against the seed and screen size used, and the
 * remaining lines against the case. Input lines and "frames N" lines take turns, N being the
 * frames run before the next input.
 */
#include "driver/ScriptRecorder.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/Runtime.h"

namespace {

namespace fs = std::filesystem;
using Engine::Runtime;

// What happens between two frames: input fed, a window resized.
using Feed = std::function<void(Runtime&)>;

struct RecordCase {
    const char* name;
    std::vector<Feed> feeds;         // feed i comes before frame i + 1; one frame after the last
    int idleFrames;                  // frames without input at the end
    std::vector<std::string> lines;  // what the script holds after its header
};

// The process id in the file name keeps test processes running side by side from writing to the
// same file.
std::vector<std::string> Record(const RecordCase& c) {
    const fs::path path =
        fs::temp_directory_path() / ("korvani-rec-" + std::to_string(::getpid()) + ".kls");
    {
        // The inner block ends the recorder before the file is read, so the frames still being
        // counted are in it. The recorder is declared after the runtime it refers to and is
        // therefore destroyed first.
        Runtime runtime;
        // Set before the recorder is made, as the header is expected to name this size; a later
        // change shows up as a "resize" line.
        runtime.screen = {800, 600};
        Driver::ScriptRecorder recorder(path.string(), runtime, 7);
        auto frame = [&] {
            // Called between the feed and the frame, while the new input is still waiting to be
            // used.
            recorder.BeforeFrame();
            runtime.Frame(Engine::Time::kVirtualFrame);
        };
        for (const Feed& feed : c.feeds) {
            feed(runtime);
            frame();
        }
        for (int i = 0; i < c.idleFrames; ++i)
            frame();
    }
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    fs::remove(path);
    return lines;
}

class Recording : public ::testing::TestWithParam<RecordCase> {};

TEST_P(Recording, WritesEachInputWithTheFramesBetween) {
    const std::vector<std::string> lines = Record(GetParam());
    // An assertion that stops the test, because lines.begin() + 3 below would be out of range in a
    // shorter file.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[1], "#   korvani-life --headless --script " +
                            (fs::temp_directory_path() /
                             ("korvani-rec-" + std::to_string(::getpid()) + ".kls"))
                                .string() +
                            " --seed 7 --size 800x600");
    EXPECT_EQ(lines[2], "expect-seed 7");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 3, lines.end()), GetParam().lines);
}

// A feed that does nothing still gets its frame, which is how a case spaces its inputs.
void Nothing(Runtime&) {}

// Idle frames are expected in lines of at most 600, so 1300 of them give 600, 600 and 100.
INSTANTIATE_TEST_SUITE_P(
    Recorder, Recording,
    ::testing::Values(RecordCase{"AClickIsAPressAndAReleaseAtTheirFrames",
                                 {[](Runtime& r) {
                                      // Fed before frame 1. Two empty feeds follow, so three
                                      // frames run before the release, and one more after it:
                                      // "frames 3", then "frames 1".
                                      r.input.PressPointer({10, 20});
                                  },
                                  Nothing, Nothing,
                                  [](Runtime& r) {
                                      // Halves and quarters are exact in a float, so the text
                                      // shows no rounding.
                                      r.input.ReleasePointer({10.5f, 20.25f});
                                  }},
                                 0,
                                 {"press 10 20", "frames 3", "release 10.5 20.25", "frames 1"}},
                      RecordCase{
                          "OfTheMovesBetweenTwoFramesTheLastIsKept",
                          {[](Runtime& r) {
                               r.input.MovePointer({1, 1});
                               r.input.MovePointer({2, 2});
                           },
                           [](Runtime& r) {
                               // This move is not expected in the script at all, since the press
                               // after it carries a position. The frame of this feed and the two
                               // idle ones make up "frames 3".
                               r.input.MovePointer({3, 3});
                               r.input.PressPointer({4, 4});  // the press puts the pointer itself
                           }},
                          2,
                          {"move 2 2", "frames 1", "press 4 4", "frames 3"}},
                      RecordCase{"WheelTouchesAndResizes",
                                 {[](Runtime& r) { r.input.AddScroll(-1.5f); },
                                  [](Runtime& r) {
                                      // Both touches fall between the same two frames and must be
                                      // written in the order they were fed, with no "frames" line
                                      // between them.
                                      r.input.TouchDown(0, {5, 6});
                                      r.input.TouchDown(1, {50, 60});
                                  },
                                  [](Runtime& r) {
                                      r.input.TouchMove(1, {55, 66});
                                      // A plain assignment and no input call, so the recorder has
                                      // to notice it from the runtime's screen. It is expected
                                      // after the touch of the same feed.
                                      r.screen = {600, 800};
                                  },
                                  [](Runtime& r) {
                                      r.input.TouchUp(0, {5, 6});
                                  }},
                                 0,
                                 {"wheel -1.5", "frames 1", "touch-down 0 5 6",
                                  "touch-down 1 50 60", "frames 1", "touch-move 1 55 66",
                                  "resize 600 800", "frames 1", "touch-up 0 5 6", "frames 1"}},
                      RecordCase{"KeysAreFedForTheNextFrame",
                                 {[](Runtime& r) { r.input.PressKey(Engine::Key::Escape); },
                                  [](Runtime& r) { r.input.PressKey(Engine::Key::F11); }},
                                 0,
                                 {"press-key Escape", "frames 1", "press-key F11", "frames 1"}},
                      RecordCase{"LongIdleSpellsAreWrittenAsTheyPass",
                                 {},
                                 1300,
                                 {"frames 600", "frames 600", "frames 100"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
