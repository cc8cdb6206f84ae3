/*
 * Writes a live session as a script that the driver can replay. Input events arrive through the
 * runtime's onFeed hook, and time is kept as the number of frames since the last "frames" line.
 * Before an event is written, the frames that passed are written, so the replay feeds it at the
 * same frame. Moves are held back and merged until a frame passes, because just the last position
 * before a frame is kept. BeforeFrame has to be called ahead of each frame to catch size changes
 * and long idle stretches.
 */
#include "driver/ScriptRecorder.h"

#include <cstdio>
#include <iostream>
#include <stdexcept>

#include "driver/KeyCommands.h"
#include "engine/Runtime.h"

namespace Driver {

namespace {

// Nine significant digits give back the very float the driver's reader parses.
std::string Number(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
    return buffer;
}

std::string Point(Engine::Vec2 p) {
    return Number(p.x) + " " + Number(p.y);
}

std::string LineFor(const Engine::InputEvent& e) {
    using Kind = Engine::InputEvent::Kind;
    const std::string finger = std::to_string(e.fingerId) + " ";
    switch (e.kind) {
        case Kind::Press:
            return "press " + Point(e.position);
        case Kind::Release:
            return "release " + Point(e.position);
        case Kind::Move:
            return "move " + Point(e.position);
        case Kind::Scroll:
            return "wheel " + Number(e.scroll);
        case Kind::TouchDown:
            return "touch-down " + finger + Point(e.position);
        case Kind::TouchMove:
            return "touch-move " + finger + Point(e.position);
        case Kind::TouchUp:
            return "touch-up " + finger + Point(e.position);
        case Kind::KeyPress:
            return std::string("press-key ") + KeyCommands::Name(e.key);
    }
    // Written as a comment, so the parser skips it and the script stays readable to the driver.
    return "# an input of an unknown kind";
}

}  // namespace

ScriptRecorder::ScriptRecorder(const std::string& path, Engine::Runtime& runtime,
                               std::uint64_t seed)
    : out_(path),
      runtime_(runtime),
      lastFrame_(runtime.time.frameCount),
      width_(runtime.screen.width),
      height_(runtime.screen.height) {
    if (!out_)
        throw std::runtime_error("cannot write the recording " + path);
    WriteHeader(path, seed);
    // The hook holds a pointer to this recorder, so the recorder must not move while it is set,
    // and the runtime must outlive it.
    runtime_.input.onFeed = [this](const Engine::InputEvent& event) { OnInput(event); };
}

ScriptRecorder::~ScriptRecorder() {
    // The hook is cleared first, so no event can reach a recorder that is going away. The frames
    // since the last line follow, and then a move that no frame has come after, which WriteFrames
    // leaves alone when its count is 0.
    runtime_.input.onFeed = nullptr;
    WriteFrames();
    WritePendingMove();
}

void ScriptRecorder::WriteHeader(const std::string& path, std::uint64_t seed) {
    const std::string size = std::to_string(width_) + "x" + std::to_string(height_);
    WriteLine("# Korvani Life session recorded with --record (seed " + std::to_string(seed) +
              ", screen " + size + "). Replay it with:");
    WriteLine("#   korvani-life --headless --script " + path + " --seed " + std::to_string(seed) +
              " --size " + size);
    // Unlike the two lines above, this is a command and takes part in the replay.
    WriteLine("expect-seed " + std::to_string(seed));
}

void ScriptRecorder::BeforeFrame() {
    const Engine::Screen& screen = runtime_.screen;
    if (screen.width != width_ || screen.height != height_) {
        // The frames so far ran at the old size, so they must be written before the resize line.
        WriteFrames();
        width_ = screen.width;
        height_ = screen.height;
        WriteLine("resize " + std::to_string(width_) + " " + std::to_string(height_));
    }
    // Breaks a long wait into several lines, so the file keeps up with the session even without
    // input.
    if (FramesSinceLastLine() >= kIdleFramesPerLine)
        WriteFrames();
}

void ScriptRecorder::NoteUnrecorded(const std::string& what) {
    WriteFrames();
    WriteLine("# not recorded, the replay will differ from here: " + what);
    // The script gets a note for each such event, but the terminal is warned once.
    if (!warned_) {
        std::cerr << "korvani-life: the recording will not replay exactly: " << what << std::endl;
        warned_ = true;
    }
}

void ScriptRecorder::OnInput(const Engine::InputEvent& event) {
    // Accounts for the frames before this event; with several events between two frames, the later
    // ones find a count of 0 and add no line.
    WriteFrames();
    using Kind = Engine::InputEvent::Kind;
    if (event.kind == Kind::Move) {
        pendingMove_ = event.position;  // a later move before the next frame replaces it
        return;
    }
    // A press or release puts the pointer where it happens, whatever moved it before.
    if (event.kind == Kind::Press || event.kind == Kind::Release)
        pendingMove_.reset();
    WriteLine(LineFor(event));
}

std::uint64_t ScriptRecorder::FramesSinceLastLine() const {
    return runtime_.time.frameCount - lastFrame_;
}

void ScriptRecorder::WriteFrames() {
    const std::uint64_t frames = FramesSinceLastLine();
    if (frames == 0)
        return;
    // The held move was fed before these frames ran, so it has to stand ahead of them. A move at
    // frame 100 and a press at frame 105 give "move", "frames 5", "press".
    WritePendingMove();
    WriteLine("frames " + std::to_string(frames));
    lastFrame_ = runtime_.time.frameCount;
}

void ScriptRecorder::WritePendingMove() {
    if (!pendingMove_)
        return;
    WriteLine("move " + Point(*pendingMove_));
    pendingMove_.reset();
}

void ScriptRecorder::WriteLine(const std::string& line) {
    out_ << line << '\n';
    // Flushing each line keeps what was recorded in the file even if the game crashes right after.
    out_.flush();
}

}  // namespace Driver
