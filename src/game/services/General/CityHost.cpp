/*
 * Finds the town's host by its controller's fixed name, giving null when that object is absent.
 */
#include "General/CityHost.h"

#include "engine/Scene.h"

namespace Korvani::General {

CityHost* CityHost::Find(const Engine::Scene& scene) {
    Engine::GameObject* controller = scene.Find(kControllerName);
    return controller ? controller->GetComponent<CityHost>() : nullptr;
}

}  // namespace Korvani::General
