/*
 * Passes the name label's reference through the map on remapping.
 */
#include "UI/ActionNameUI.h"

namespace Korvani::UI {

void ActionNameUI::RemapRefs(const Engine::RefMap& map) {
    map.Remap(actionName);
}

}  // namespace Korvani::UI
