#pragma once
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

#include "engine/Input.h"
#include "engine/Math.h"

namespace Engine {
class Runtime;
}

namespace Driver {

// Writes a session down as a driver script that replays it: every input the game is fed, as it
// arrives, with the frames run between (`frames N`) and the screen's changes of size, so that
// the headless driver, running the same frames on the virtual clock, hands every frame the same
// input and reaches the same state. The session must advance in whole virtual frames for that
// (see App::WindowedMode). Of the pointer's moves between two frames only the last is kept: it is
// all that a frame reads of them. Every line is flushed as it is written and idle frames at least
// every ten seconds, so that a session ending in a crash keeps what led to it.
class ScriptRecorder {
  public:
    // Starts with the runtime's current frame (the script runs after the main menu's first
    // frame, as the driver does) and listens to its input. Throws std::runtime_error when the file
    // cannot be written.
    ScriptRecorder(const std::string& path, Engine::Runtime& runtime, std::uint64_t seed);
    // Writes what is pending and stops listening.
    ~ScriptRecorder();
    ScriptRecorder(const ScriptRecorder&) = delete;
    ScriptRecorder& operator=(const ScriptRecorder&) = delete;

    // Called before each frame: notes a new screen size and writes long idle spells.
    void BeforeFrame();
    // A change that reached the game without input (the driver scrolling a list to a button): the
    // replay will differ, so the script and standard error say so.
    void NoteUnrecorded(const std::string& what);

  private:
    static constexpr std::uint64_t kIdleFramesPerLine = 600;

    void WriteHeader(const std::string& path, std::uint64_t seed);
    void OnInput(const Engine::InputEvent& event);
    // `frames N` for the frames run since the last line, after the move they followed.
    void WriteFrames();
    void WritePendingMove();
    void WriteLine(const std::string& line);
    std::uint64_t FramesSinceLastLine() const;

    std::ofstream out_;
    Engine::Runtime& runtime_;
    std::uint64_t lastFrame_ = 0;
    std::optional<Engine::Vec2> pendingMove_;
    int width_ = 0, height_ = 0;
    bool warned_ = false;
};

}  // namespace Driver
