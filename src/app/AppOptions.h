#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace App {

// A command line the game cannot run with; main prints it and exits with status 2.
class UsageError : public std::runtime_error {
  public:
    explicit UsageError(const std::string& what) : std::runtime_error(what) {}
};

// The command line of korvani-life.
struct AppOptions {
    bool headless = false;
    bool render = false;
    bool measure = false;
    bool initStore = false;
    bool help = false;
    std::string script;                 // empty: play
    std::string record;                 // empty: no recording of the session
    std::string dataDir;                // empty: the platform's preferences folder
    std::optional<std::uint64_t> seed;  // none: from the clock (windowed) or fixed (headless)
    std::optional<int> width, height;   // none: 1280x720 windowed, 1920x1080 headless

    // Throws UsageError on an unknown flag, a missing or bad value, or flags that do not go
    // together.
    static AppOptions Parse(const std::vector<std::string>& args);
    static std::string Usage();

    int Width() const { return width.value_or(headless || measure ? 1920 : 1280); }
    int Height() const { return height.value_or(headless || measure ? 1080 : 720); }
    // Frames are drawn: in a window, or offscreen with --render (and when measuring, unless
    // --headless asks for the bare frame cost).
    bool Draws() const { return !headless || render; }

  private:
    static std::uint64_t ParseSeed(const std::string& text);
    static void ParseSize(const std::string& text, AppOptions& options);
    void CheckCombination() const;
};

}  // namespace App
