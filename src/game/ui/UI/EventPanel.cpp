/*
 * Passes the three labels and the step's progress bar through the map.
 */
#include "UI/EventPanel.h"

namespace Korvani::UI {

void EventPanel::RemapRefs(const Engine::RefMap& map) {
    map.Remap(titleEvent);
    map.Remap(stepText);
    map.Remap(stepProgressBar);
    map.Remap(textMinLeft);
}

}  // namespace Korvani::UI
