/*
 * Ties the cancel button to cancelAction, with false keeping the element open after a press.
 */
#include "UI/CancelableActionDetails.h"

namespace Korvani::UI {

void CancelableActionDetails::WireButtons() {
    OnClick(cancelButton, this, &CancelableActionDetails::PressCancel);
}

void CancelableActionDetails::PressCancel() {
    RunThenClose(cancelAction, false);
}

}  // namespace Korvani::UI
