/*
 * Finds the house controller by its object's name, giving null when object or component is absent.
 */
#include "General/HouseHost.h"

#include "engine/Scene.h"

namespace Korvani::General {

HouseHost* HouseHost::Find(const Engine::Scene& scene) {
    Engine::GameObject* controller = scene.Find(kControllerName);
    return controller ? controller->GetComponent<HouseHost>() : nullptr;
}

}  // namespace Korvani::General
