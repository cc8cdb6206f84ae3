/*
 * A close press runs closeAction; false keeps the panel open.
 */
#include "UI/ActionPanelWithoutPB.h"

namespace Korvani::UI {

void ActionPanelWithoutPB::PressClose() {
    RunThenClose(closeAction, false);
}

}  // namespace Korvani::UI
