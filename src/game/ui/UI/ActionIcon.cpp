/*
 * Passes the icon's reference through the map when references are remapped.
 */
#include "UI/ActionIcon.h"

namespace Korvani::UI {

void ActionIcon::RemapRefs(const Engine::RefMap& map) {
    map.Remap(actionImg);
}

}  // namespace Korvani::UI
