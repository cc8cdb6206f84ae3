/*
 * Turns a parsed script into calls on static command functions, found by name in one table. Run
 * checks every name first, then executes the commands in order, each handler acting on the one
 * DriverContext the runner was given. A handler reports failure by throwing; Execute catches that,
 * writes the reason to the error stream and returns false, which ends the run. The context is
 * where effects gather, so each command starts from the state the one before it left.
 */
#include "driver/ScriptRunner.h"

#include <exception>

#include "driver/ButtonCommands.h"
#include "driver/CommandFailed.h"
#include "driver/DriverContext.h"
#include "driver/ExpectCommands.h"
#include "driver/InputCommands.h"
#include "driver/KeyCommands.h"
#include "driver/PlayCommands.h"
#include "driver/PointerCommands.h"
#include "driver/ReportCommands.h"
#include "driver/SceneCommands.h"
#include "driver/TimeCommands.h"

namespace Driver {

// The keys are the words scripts are written in, so changing one breaks the scripts that use it. A
// new command needs only an entry here: both Knows and Execute work from the map filled by this
// function.
std::map<std::string, ScriptRunner::Handler> ScriptRunner::CommandTable() {
    return {
        {"wait", TimeCommands::Wait},
        {"frames", TimeCommands::Frames},
        {"click", ButtonCommands::Click},
        {"close", ButtonCommands::Close},
        {"tap", PointerCommands::Tap},
        {"tap-world", PointerCommands::TapWorld},
        {"tap-object", PointerCommands::TapObject},
        {"drag", PointerCommands::Drag},
        {"scroll", PointerCommands::Scroll},
        {"press", InputCommands::Press},
        {"move", InputCommands::Move},
        {"release", InputCommands::Release},
        {"wheel", InputCommands::Wheel},
        {"touch-down", InputCommands::TouchDown},
        {"touch-move", InputCommands::TouchMove},
        {"touch-up", InputCommands::TouchUp},
        {"resize", InputCommands::Resize},
        {"expect-text", ExpectCommands::ExpectText},
        {"expect-no-text", ExpectCommands::ExpectNoText},
        {"expect-scene", ExpectCommands::ExpectScene},
        {"expect-state", ExpectCommands::ExpectState},
        {"expect-seed", ExpectCommands::ExpectSeed},
        {"key", KeyCommands::Key},
        {"press-key", KeyCommands::PressKey},
        {"load-scene", SceneCommands::LoadScene},
        {"visit-house", SceneCommands::VisitHouse},
        {"state", ReportCommands::State},
        {"ui", ReportCommands::Ui},
        {"screenshot", ReportCommands::Screenshot},
        {"monkey", PlayCommands::Monkey},
        {"live-days", PlayCommands::LiveDays},
    };
}

// Both references are kept, so the context and the stream must outlive the runner.
ScriptRunner::ScriptRunner(DriverContext& context, std::ostream& errors)
    : context_(context), errors_(errors), handlers_(CommandTable()) {}

int ScriptRunner::Run(const std::vector<ScriptCommand>& commands) {
    if (!CheckNames(commands))
        return 1;
    for (const ScriptCommand& command : commands) {
        if (!Execute(command))
            return 1;
    }
    return 0;
}

// Arguments are not looked at here: `wait 90000` passes this check and is refused only when
// TimeCommands::Wait runs and compares it with its limit of 86400, after the commands before it
// have taken effect.
bool ScriptRunner::CheckNames(const std::vector<ScriptCommand>& commands) {
    // A misspelt command fails the script before it has changed anything.
    for (const ScriptCommand& command : commands) {
        if (!Knows(command.name)) {
            ReportFailure(command.line, command.text, "unknown command \"" + command.name + "\"");
            return false;
        }
    }
    return true;
}

bool ScriptRunner::Execute(const ScriptCommand& command) {
    try {
        // An error left by the frames before this command (start-up) belongs to the first one.
        context_.ThrowIfRuntimeError();
        // The lookup cannot miss after CheckNames; for a name outside the table, at() would throw
        // and the command would fail as an unexpected error.
        handlers_.at(command.name)(context_, command);
        // Checked again so that an error raised by the frames this command ran is reported against
        // its own line, not the next command's.
        context_.ThrowIfRuntimeError();
        return true;
    } catch (const CommandFailed& failure) {
        // The reason in a CommandFailed is worded for the script's writer and printed as it
        // stands; other standard exceptions are marked as unexpected.
        ReportFailure(command.line, command.text, failure.what());
    } catch (const std::exception& error) {
        ReportFailure(command.line, command.text, std::string("unexpected error: ") + error.what());
    }
    return false;
}

void ScriptRunner::ReportFailure(int line, const std::string& command, const std::string& reason) {
    errors_ << "FAIL line " << line << ": " << command << ": " << reason << std::endl;
}

}  // namespace Driver
