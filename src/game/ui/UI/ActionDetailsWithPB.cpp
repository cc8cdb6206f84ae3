/*
 * Passes the icon and progress bar references through the map.
 */
#include "UI/ActionDetailsWithPB.h"

namespace Korvani::UI {

void ActionDetailsWithPB::RemapRefs(const Engine::RefMap& map) {
    map.Remap(actionImg);
    map.Remap(progressBar);
}

}  // namespace Korvani::UI
