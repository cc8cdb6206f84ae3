#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/GameObject.h"

namespace Korvani::House {

// The queue of uses of one article: entry 0 is the use now holding it; the next one starts when
// it ends. Each use is known by the ticket AddPendingAction gives, so that a use that will not
// happen after all (the player fell ill, the scene changed) can leave the queue.
class ReservableArticleBehaviour : public Engine::ComponentOf<ReservableArticleBehaviour> {
  public:
    struct PendingAction {
        std::uint64_t ticket;
        std::function<void()> action;
    };
    std::vector<PendingAction> pendingActions;

    void Initialize() { pendingActions.clear(); }
    // Queues the use; runs it at once when the article is free. Returns the use's ticket.
    std::uint64_t AddPendingAction(std::function<void()> action);
    // The use holding the article is over: the next one, if any, starts.
    void ActionEnded();
    // The use of `ticket` is over or will not happen: if it holds the article, as ActionEnded;
    // if it waits, it leaves the queue. An unknown ticket does nothing.
    void Withdraw(std::uint64_t ticket);

  private:
    std::uint64_t nextTicket_ = 1;
};

}  // namespace Korvani::House
