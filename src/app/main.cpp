// korvani-life: plays in a window, or runs a driver script, measures, or prepares a store.
#include <chrono>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/DataDirectory.h"
#include "app/FrameTarget.h"
#include "app/GameSession.h"
#include "app/MeasureMode.h"
#include "app/ScriptMode.h"
#include "app/WindowedMode.h"
#include "engine/SqliteStore.h"

namespace {

int InitStore(const App::AppOptions& options) {
    // Constructing the store in the resolved data directory is the whole job, and it is closed
    // again on return. A standard exception from either step reaches main and becomes exit status
    // 1.
    Engine::SqliteStore store(App::DataDirectory::Resolve(options.dataDir));
    return 0;
}

int RunScript(const App::AppOptions& options) {
    // Parsed before the session and any window exist, so a script that cannot be read ends the run
    // early: Load throws UsageError and main returns 2.
    const auto script = App::ScriptMode::Load(options.script);
    App::GameSession session(options, App::DataDirectory::Resolve(options.dataDir));
    std::unique_ptr<App::FrameTarget> target;
    // Headless without render matches neither branch and leaves the target null; ScriptMode::Run
    // then attaches no draw or screenshot hook.
    if (options.headless && options.render) {
        target = App::FrameTarget::OpenOffscreen(options.Width(), options.Height());
    } else if (!options.headless) {
        if (std::string problem = App::FrameTarget::DisplayProblem(); !problem.empty()) {
            std::cerr << problem << std::endl;
            return 1;
        }
        target = App::FrameTarget::Open(true, options.Width(), options.Height());
    }
    return App::ScriptMode::Run(session, options, script, target.get());
}

int Play(const App::AppOptions& options) {
    if (std::string problem = App::FrameTarget::DisplayProblem(); !problem.empty()) {
        std::cerr << problem << std::endl;
        return 1;
    }
    // The session is declared before the target, so the window is destroyed first on return.
    App::GameSession session(options, App::DataDirectory::Resolve(options.dataDir));
    auto target = App::FrameTarget::Open(true, options.Width(), options.Height());
    // An empty record path selects the real clock, and the empty feed is skipped by
    // WindowedMode::Pump.
    return App::WindowedMode::Run(session, *target, {options.record, {}});
}

// The first matching option wins, so the order matters: with both measure and a script set, only
// the measurement runs. With none set, the game is played.
int Dispatch(const App::AppOptions& options, App::MeasureMode::ProcessStart processStart) {
    if (options.help) {
        std::cout << App::AppOptions::Usage();
        return 0;
    }
    if (options.initStore)
        return InitStore(options);
    if (options.measure)
        return App::MeasureMode::Run(options, processStart);
    if (!options.script.empty())
        return RunScript(options);
    return Play(options);
}

}  // namespace

int main(int argc, char** argv) {
    // Taken before the arguments are parsed, so MeasureMode's cold start figure includes parsing.
    const auto processStart = std::chrono::steady_clock::now();
    try {
        const auto options =
            App::AppOptions::Parse(std::vector<std::string>(argv + 1, argv + argc));
        return Dispatch(options, processStart);
    } catch (const App::UsageError& error) {
        std::cerr << "korvani-life: " << error.what() << std::endl;
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "korvani-life: " << error.what() << std::endl;
        return 1;
    }
}
