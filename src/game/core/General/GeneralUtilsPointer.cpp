// Whether the pointer or the first finger is over the interface: the camera and presses on the
// world ignore input there. A modal window's blocker makes both true everywhere.
#include "General/GeneralUtils.h"
#include "engine/Runtime.h"

namespace Korvani::General {

namespace {
bool OverUI(Engine::Vec2 point) {
    if (!Engine::Runtime::Exists())
        return false;
    Engine::Runtime& rt = Engine::Runtime::Instance();
    const Engine::Scene* scene = rt.scenes.Active();
    return scene != nullptr && rt.ui.IsOverUI(*scene, point);
}
}  // namespace

bool GeneralUtils::MouseOnUI() {
    return Engine::Runtime::Exists() && OverUI(Engine::Runtime::Instance().input.PointerPosition());
}

bool GeneralUtils::TouchOnUI() {
    if (!Engine::Runtime::Exists())
        return false;
    const Engine::Input& input = Engine::Runtime::Instance().input;
    return input.TouchCount() > 0 && OverUI(input.GetTouch(0).position);
}

}  // namespace Korvani::General
