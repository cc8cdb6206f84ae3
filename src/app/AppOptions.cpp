/*
 * Turns the command-line arguments into an AppOptions or throws UsageError. Parse walks the
 * arguments once, taking option values through ValueOf and numbers through ParseNumber, which
 * accepts a text only as a whole. Rules between options are checked once the walk is over, so the
 * order of different flags does not matter.
 */
#include "app/AppOptions.h"

#include <charconv>

namespace App {

namespace {
constexpr int kMaxSide = 16384;

// Moves the caller's index onto the value, so the loop in Parse goes on after it. The next
// argument is taken as it stands, even when it starts with dashes.
const std::string& ValueOf(const std::vector<std::string>& args, std::size_t& i) {
    if (i + 1 >= args.size())
        throw UsageError(args[i] + " needs a value");
    return args[++i];
}

template <class T>
bool ParseNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The match must reach the end: "12px" stops at the p and is refused, though out already holds
    // 12, so out counts only when this returns true. A number too big for T fails through ec.
    return !text.empty() && ec == std::errc() && ptr == end;
}
}  // namespace

std::string AppOptions::Usage() {
    return "Usage: korvani-life [options]\n"
           "  --headless         run without a window, on the virtual clock (needs --script or "
           "--measure)\n"
           "  --script FILE      run a driver script; exit 0 when it passes, 1 at the first "
           "failure\n"
           "  --render           with --headless: draw every frame offscreen (for screenshots)\n"
           "  --record FILE      write the session down as a driver script that replays it "
           "(--headless --script FILE --seed N); a window then runs whole 1/60 s frames\n"
           "  --data-dir DIR     where the saved game lives (default: the user's preferences "
           "folder)\n"
           "  --seed N           seed of the game's random draws\n"
           "  --size WxH         screen size in pixels (default 1280x720, headless 1920x1080)\n"
           "  --measure          print start-up, frame and scene set-up figures, then exit\n"
           "  --init-store       create the saved-game store in the data folder, then exit\n"
           "  --help             show this help\n";
}

std::uint64_t AppOptions::ParseSeed(const std::string& text) {
    std::uint64_t seed = 0;
    // The type is unsigned, for which from_chars takes no minus sign, so "-1" is refused instead
    // of wrapping round.
    if (!ParseNumber(text, seed))
        throw UsageError("--seed wants a whole number from 0 up, got \"" + text + "\"");
    return seed;
}

void AppOptions::ParseSize(const std::string& text, AppOptions& options) {
    const std::size_t x = text.find('x');
    int w = 0, h = 0;
    // The first x splits the text: "800x600" gives 800 and 600, while "800x600x2" leaves "600x2"
    // for the height and fails. A missing x is tested first, since x + 1 would otherwise wrap to
    // 0.
    if (x == std::string::npos || !ParseNumber(std::string_view(text).substr(0, x), w) ||
        !ParseNumber(std::string_view(text).substr(x + 1), h) || w < 1 || h < 1 || w > kMaxSide ||
        h > kMaxSide) {
        throw UsageError("--size wants WIDTHxHEIGHT with each from 1 to " +
                         std::to_string(kMaxSide) + ", got \"" + text + "\"");
    }
    options.width = w;
    options.height = h;
}

AppOptions AppOptions::Parse(const std::vector<std::string>& args) {
    AppOptions options;
    // A repeated option keeps its last value, and --help does not end the walk: a bad argument
    // after it still throws.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--render") {
            options.render = true;
        } else if (arg == "--measure") {
            options.measure = true;
        } else if (arg == "--init-store") {
            options.initStore = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--script") {
            options.script = ValueOf(args, i);
            if (options.script.empty())
                throw UsageError("--script needs a file name");
        } else if (arg == "--record") {
            options.record = ValueOf(args, i);
            if (options.record.empty())
                throw UsageError("--record needs a file name");
        } else if (arg == "--data-dir") {
            options.dataDir = ValueOf(args, i);
            if (options.dataDir.empty())
                throw UsageError("--data-dir needs a folder name");
        } else if (arg == "--seed") {
            options.seed = ParseSeed(ValueOf(args, i));
        } else if (arg == "--size") {
            ParseSize(ValueOf(args, i), options);
        } else {
            throw UsageError("unknown option \"" + arg + "\" (see --help)");
        }
    }
    options.CheckCombination();
    return options;
}

void AppOptions::CheckCombination() const {
    // With either of these the combinations of the other flags go unchecked, so --help --headless
    // parses.
    if (help || initStore)
        return;
    if (measure && !script.empty())
        throw UsageError("--measure and --script do not go together");
    if (measure && !record.empty())
        throw UsageError("--measure and --record do not go together");
    if (headless && !measure && script.empty()) {
        throw UsageError("--headless needs --script FILE (or --measure)");
    }
    if (render && !headless && !measure)
        throw UsageError("--render goes with --headless (a window always draws)");
}

}  // namespace App
