#include "driver/SceneCommands.h"

#include "driver/ArgReader.h"
#include "driver/CommandFailed.h"
#include "driver/DriverContext.h"
#include "driver/Quote.h"
#include "engine/Runtime.h"

namespace Driver {

void SceneCommands::LoadScene(DriverContext& context, const ScriptCommand& command) {
    const std::string name = ArgReader(command).Text("scene name");
    Engine::SceneManager& scenes = context.Runtime().scenes;
    if (!scenes.IsRegistered(name))
        throw CommandFailed("no scene is registered as " + Quoted(name));
    scenes.LoadScene(name);
    context.StepFrame();
}

}  // namespace Driver
