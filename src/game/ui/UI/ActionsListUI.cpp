/*
 * Passes the entry container's reference through the map on remapping.
 */
#include "UI/ActionsListUI.h"

namespace Korvani::UI {

void ActionsListUI::RemapRefs(const Engine::RefMap& map) {
    map.Remap(container);
}

}  // namespace Korvani::UI
