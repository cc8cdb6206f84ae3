// A session recorded with --record replays headless, on the virtual clock, to the very state it
// reached: the same `state` line and the same store.
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "ScriptedHand.h"
#include "app/AppOptions.h"
#include "app/FrameTarget.h"
#include "app/GameSession.h"
#include "app/WindowedMode.h"
#include "driver/GameStateReader.h"
#include "driver/StateWriter.h"

namespace {

using AppTest::TempFolder;
namespace fs = std::filesystem;

constexpr const char* kSeed = "42";
constexpr const char* kSize = "960x540";

// The recording with a `state` at its end, run headless on a fresh data folder: its last line.
std::string ReplayedState(const fs::path& recording, const fs::path& dataDir) {
    const fs::path script = recording.string() + ".replay.kls";
    std::ofstream(script) << AppTest::Read(recording) << "state\n";
    int status = 0;
    const std::string out = AppTest::RunHeadless(
        script, std::string("--seed ") + kSeed + " --size " + kSize, dataDir, status);
    EXPECT_EQ(status, 0) << out;
    return AppTest::LastLine(out);
}

// Plays in a window (offscreen) with --record: a new game, then the television, the wheel, a
// pinch and a drag; the state the window reached (the player on the way to the sofa).
std::string RecordWindowedSession(const fs::path& recording, const fs::path& dataDir) {
    const auto options = App::AppOptions::Parse({"--record", recording.string(), "--seed", kSeed,
                                                 "--size", kSize, "--data-dir", dataDir.string()});
    App::GameSession session(options, dataDir.string());
    auto target = App::FrameTarget::Open(true, options.Width(), options.Height());
    AppTest::ScriptedHand hand;
    hand.Click("Accept")
        .Click("New game")
        .Click(">")
        .Click("Confirm")
        .Click("Choose")
        .Drag({480, 300}, {620, 310}, 6)  // turns the figure
        .Click("Hair")
        .Click(">")
        .Click("Confirm")
        .AwaitScene("House")
        .Click("")  // the bars button: the needs panel hides, and the television shows
        .TapObject("91")
        .Click("Watch")
        .Wheel({480, 270}, 2)
        .Pinch({480, 270}, 120, 60, 5)
        .Drag({700, 300}, {640, 280}, 4)  // pans the camera
        .Rest(40);
    const int status =
        App::WindowedMode::Run(session, *target, {recording.string(), std::ref(hand)});
    EXPECT_EQ(status, 0);
    EXPECT_EQ(hand.Failure(), "");
    return Driver::StateWriter::Write(session.Runtime(), Driver::GameStateReader())
        .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

TEST(RecordReplay, AWindowedSessionReplaysHeadlessToTheSameStateAndStore) {
    const TempFolder folder("korvani-record-window");
    const fs::path recording = folder.Path() / "session.kls";
    const std::string recorded = RecordWindowedSession(recording, folder.Path() / "played");
    ASSERT_NE(recorded.find("\"scene\":\"House\""), std::string::npos) << recorded;
    ASSERT_NE(recorded.find("Watching TV"), std::string::npos) << recorded;
    const std::string script = AppTest::Read(recording);
    for (const char* kind : {"press ", "release ", "move ", "wheel ", "touch-down ", "frames "})
        EXPECT_NE(script.find(kind), std::string::npos) << "no " << kind << "in the recording";

    EXPECT_EQ(ReplayedState(recording, folder.Path() / "replayed"), recorded);
    EXPECT_EQ(AppTest::StoreRows(folder.Path() / "replayed"),
              AppTest::StoreRows(folder.Path() / "played"));
}

TEST(RecordReplay, ARecordedScriptReplaysToTheSameState) {
    // The monkey's inputs cover every kind, in every scene it reaches.
    const TempFolder folder("korvani-record-script");
    const fs::path monkey = folder.Path() / "monkey.kls";
    std::ofstream(monkey) << "monkey 150\nstate\n";
    const fs::path recording = folder.Path() / "session.kls";
    int status = 0;
    const std::string played = AppTest::RunHeadless(
        monkey, "--seed 42 --size 960x540 --record '" + recording.string() + "'",
        folder.Path() / "played", status);
    ASSERT_EQ(status, 0) << played;
    EXPECT_EQ(ReplayedState(recording, folder.Path() / "replayed"), AppTest::LastLine(played));
    EXPECT_EQ(AppTest::StoreRows(folder.Path() / "replayed"),
              AppTest::StoreRows(folder.Path() / "played"));
}

TEST(RecordReplay, AReplayWithAnotherSeedFailsAtOnceAndSaysWhichToUse) {
    const TempFolder folder("korvani-record-seed");
    const fs::path script = folder.Path() / "session.kls";
    std::ofstream(script) << "expect-seed 42\nframes 5\n";
    int status = 0;
    const std::string out = AppTest::RunHeadless(script, "--seed 41", folder.Path(), status);
    EXPECT_NE(status, 0);
    EXPECT_NE(out.find("FAIL line 1: expect-seed 42: the game's random source was seeded with 41: "
                       "run this script with --seed 42"),
              std::string::npos)
        << out;
}

}  // namespace
