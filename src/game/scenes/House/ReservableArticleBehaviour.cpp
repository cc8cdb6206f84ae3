/*
 * Lets the uses of one article run one after another: the front entry is the running one and keeps
 * its place until ActionEnded or Withdraw removes it. Nothing here notices that an action has
 * finished, so its user has to report it.
 */
#include "House/ReservableArticleBehaviour.h"

#include <algorithm>

namespace Korvani::House {

std::uint64_t ReservableArticleBehaviour::AddPendingAction(std::function<void()> action) {
    const std::uint64_t ticket = nextTicket_++;
    pendingActions.push_back({ticket, std::move(action)});
    // A size of 1 after the push means nobody held the article. The action then runs before the
    // ticket is returned to the caller.
    if (pendingActions.size() == 1) {
        // A copy: the action may queue or end uses of this very article.
        std::function<void()> first = pendingActions.front().action;
        first();
    }
    return ticket;
}

void ReservableArticleBehaviour::ActionEnded() {
    if (pendingActions.empty()) {
        return;
    }
    // The ended use is removed before the next one starts, so calls made from inside that action
    // already find it at the front.
    pendingActions.erase(pendingActions.begin());
    if (!pendingActions.empty()) {
        std::function<void()> next = pendingActions.front().action;
        next();
    }
}

void ReservableArticleBehaviour::Withdraw(std::uint64_t ticket) {
    if (!pendingActions.empty() && pendingActions.front().ticket == ticket) {
        ActionEnded();
        return;
    }
    // A waiting use has not started, so removing it must not start another.
    std::erase_if(pendingActions,
                  [ticket](const PendingAction& pending) { return pending.ticket == ticket; });
}

}  // namespace Korvani::House
