#include "app/ScriptMode.h"

#include <fstream>
#include <iostream>
#include <optional>

#include "app/AppOptions.h"
#include "app/FrameTarget.h"
#include "app/GameSession.h"
#include "driver/CommandFailed.h"
#include "driver/DriverContext.h"
#include "driver/ScriptParser.h"
#include "driver/ScriptRecorder.h"
#include "driver/ScriptRunner.h"
#include "engine/WebAddress.h"

namespace App {

namespace {

// In a window every frame is drawn and shown. Headless, the picture depends only on the state of
// the engine, so a frame is drawn only when a screenshot takes it: software rasterising every
// virtual frame would make long scripts crawl.
void AttachTarget(Driver::DriverContext& context, GameSession& session, const AppOptions& options,
                  FrameTarget& target) {
    if (!options.headless) {
        context.SetDrawHook([&target, &session] {
            Engine::Input ignored;
            Engine::Screen screen = session.Runtime().screen;
            if (!target.PumpEvents(ignored, screen))
                throw Driver::CommandFailed("the window was closed");
            target.DrawAndPresent(session.Runtime());
        });
        context.SetScreenshotHook(
            [&target](const std::string& path) { return target.Screenshot(path); });
        return;
    }
    context.SetScreenshotHook([&target, &session](const std::string& path) {
        target.DrawAndPresent(session.Runtime());
        return target.Screenshot(path);
    });
}

// The script's input, written down as a script of its own (after the start-up frame, where a
// replay starts too).
void Record(Driver::DriverContext& context, GameSession& session, const std::string& path,
            std::optional<Driver::ScriptRecorder>& recorder) {
    recorder.emplace(path, session.Runtime(), session.Seed());
    context.SetBeforeFrameHook([&recorder] { recorder->BeforeFrame(); });
    context.SetUnrecordedHook(
        [&recorder](const std::string& what) { recorder->NoteUnrecorded(what); });
}

}  // namespace

std::vector<Driver::ScriptCommand> ScriptMode::Load(const std::string& path) {
    std::ifstream in(path);
    if (!in)
        throw UsageError("cannot read the script " + path);
    return Driver::ScriptParser::Parse(in);
}

int ScriptMode::Run(GameSession& session, const AppOptions& options,
                    const std::vector<Driver::ScriptCommand>& script, FrameTarget* target) {
    // A script presses "Read" and "Rate" like a player; no browser opens for it.
    Engine::SetWebAddressOpener([](const std::string&) { return true; });
    Driver::DriverContext context(session.Runtime(), std::cout);
    context.SetSeed(session.Seed());
    if (options.headless)
        context.FailOnRuntimeErrors();
    if (target != nullptr)
        AttachTarget(context, session, options, *target);
    session.StartAtMainMenu();
    try {
        // The main menu's first frame, as a player would see it before doing anything.
        context.StepFrame();
    } catch (const Driver::CommandFailed& failure) {
        std::cerr << "FAIL line 0: start-up: " << failure.what() << std::endl;
        return 1;
    }
    std::optional<Driver::ScriptRecorder> recorder;
    if (!options.record.empty())
        Record(context, session, options.record, recorder);
    return Driver::ScriptRunner(context, std::cerr).Run(script);
}

}  // namespace App
