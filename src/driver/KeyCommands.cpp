/*
 * Translates between key names in scripts and the engine's keys, through one table used in both
 * directions, and feeds key presses to the engine's input.
 */
#include "driver/KeyCommands.h"

#include <array>
#include <string>
#include <utility>

#include "driver/ArgReader.h"
#include "driver/CommandFailed.h"
#include "driver/DriverContext.h"
#include "engine/Input.h"
#include "engine/Runtime.h"

namespace Driver {

namespace {
// Needs a row for every engine key: a missing one leaves an entry with a null name, which KeyNamed
// must not compare. The message in KeyNamed lists the names by hand.
constexpr std::array<std::pair<const char*, Engine::Key>, Engine::kKeyCount> kKeys{{
    {"Escape", Engine::Key::Escape},
    {"Enter", Engine::Key::Enter},
    {"F11", Engine::Key::F11},
}};

Engine::Key KeyNamed(const ScriptCommand& command) {
    ArgReader args(command);
    args.RequireCount(1, 1);
    const std::string name = args.Text("KEY");
    for (const auto& [keyName, key] : kKeys) {
        // Case counts: "escape" is refused.
        if (name == keyName)
            return key;
    }
    throw CommandFailed("no key \"" + name + "\" (the keys are Escape, Enter and F11)");
}
}  // namespace

void KeyCommands::Key(DriverContext& context, const ScriptCommand& command) {
    context.Runtime().input.PressKey(KeyNamed(command));
    context.StepFrame();
}

void KeyCommands::PressKey(DriverContext& context, const ScriptCommand& command) {
    context.Runtime().input.PressKey(KeyNamed(command));
}

const char* KeyCommands::Name(Engine::Key key) {
    for (const auto& [keyName, k] : kKeys) {
        if (k == key)
            return keyName;
    }
    // For a key without a row; KeyNamed does not read this text back.
    return "?";
}

}  // namespace Driver
