/*
 * Searches a scene for its goal window host by trying the controller names in their listed order.
 */
#include "General/ObjectiveWindowHost.h"

#include "engine/Scene.h"

namespace Korvani::General {

ObjectiveWindowHost* ObjectiveWindowHost::Find(const Engine::Scene& scene) {
    for (const char* name : kControllerNames) {
        if (Engine::GameObject* controller = scene.Find(name)) {
            // A controller without the component does not end the search.
            if (auto* host = controller->GetComponent<ObjectiveWindowHost>())
                return host;
        }
    }
    return nullptr;
}

}  // namespace Korvani::General
