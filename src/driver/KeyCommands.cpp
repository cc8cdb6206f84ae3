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
constexpr std::array<std::pair<const char*, Engine::Key>, Engine::kKeyCount> kKeys{{
    {"Escape", Engine::Key::Escape},
    {"Enter", Engine::Key::Enter},
    {"F11", Engine::Key::F11},
}};
}  // namespace

void KeyCommands::Key(DriverContext& context, const ScriptCommand& command) {
    ArgReader args(command);
    args.RequireCount(1, 1);
    const std::string name = args.Text("KEY");
    for (const auto& [keyName, key] : kKeys) {
        if (name == keyName) {
            context.Runtime().input.PressKey(key);
            context.StepFrame();
            return;
        }
    }
    throw CommandFailed("no key \"" + name + "\" (the keys are Escape, Enter and F11)");
}

}  // namespace Driver
