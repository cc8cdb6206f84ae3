#include "House/ReservableArticleBehaviour.h"

namespace Korvani::House {

void ReservableArticleBehaviour::AddPendingAction(std::function<void()> action) {
    pendingActions.push_back(std::move(action));
    if (pendingActions.size() == 1) {
        // A copy: the action may queue or end uses of this very article.
        std::function<void()> first = pendingActions.front();
        first();
    }
}

void ReservableArticleBehaviour::ActionEnded() {
    if (pendingActions.empty()) {
        return;
    }
    pendingActions.erase(pendingActions.begin());
    if (!pendingActions.empty()) {
        std::function<void()> next = pendingActions.front();
        next();
    }
}

}  // namespace Korvani::House
