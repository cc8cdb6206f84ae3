#include "UI/CancelableActionDetails.h"

namespace Korvani::UI {

CancelableActionDetails::CancelableActionDetails(const CancelableActionDetails& other)
    : Engine::ComponentOf<CancelableActionDetails, UIWindow>(other),
      actionImg(other.actionImg),
      cancelButton(other.cancelButton) {}

void CancelableActionDetails::RemapRefs(const Engine::RefMap& map) {
    map.Remap(actionImg);
    map.Remap(cancelButton);
}

void CancelableActionDetails::Initialize() {
    OnClick(cancelButton.Get(), this, &CancelableActionDetails::PressCancel);
}

void CancelableActionDetails::PressCancel() {
    RunThenClose(cancelAction, false);
}

}  // namespace Korvani::UI
