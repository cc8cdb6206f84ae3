/*
 * Takes a script straight to a scene: each command checks its argument, asks the scene manager for
 * the scene and steps one frame, because the change happens at the end of a frame. Without that
 * step the next command would still meet the old scene.
 */
#include "driver/SceneCommands.h"

#include <string>

#include "General/GameParams.h"
#include "General/GameParamsContainer.h"
#include "General/SceneParams.h"
#include "driver/ArgReader.h"
#include "driver/CommandFailed.h"
#include "driver/DriverContext.h"
#include "driver/GameStateReader.h"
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

void SceneCommands::VisitHouse(DriverContext& context, const ScriptCommand& command) {
    namespace G = Korvani::General;
    ArgReader args(command);
    args.RequireCount(1, 1);
    if (!GameStateReader::GameLoaded())
        throw CommandFailed("no game is loaded: continue a game or start one first");
    // The list of townspeople sets the range: with 20 of them, indexes 0 to 19 are accepted.
    const long last = static_cast<long>(G::GameParams::gameParams->NPCs.size()) - 1;
    const long townsperson = args.Whole(0, "the townsperson's index", 0, last);
    // Both values are static hand-over state that outlives the scene change, so they must be set
    // before the frame that builds the house.
    G::SceneParams::house.idHouse = static_cast<std::int32_t>(townsperson);
    G::SceneParams::allScenes.sleptOrWorkedOrDied = false;
    context.Runtime().scenes.LoadScene("House");
    context.StepFrame();  // the house is built at the end of this frame
}

}  // namespace Driver
