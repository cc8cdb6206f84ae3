/*
 * Passes the label and progress bar references through the map.
 */
#include "UI/ActionPanelWithPB.h"

namespace Korvani::UI {

void ActionPanelWithPB::RemapRefs(const Engine::RefMap& map) {
    map.Remap(text);
    map.Remap(progressBar);
}

}  // namespace Korvani::UI
