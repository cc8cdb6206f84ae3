#pragma once
#include <functional>
#include <vector>

#include "engine/GameObject.h"

namespace Korvani::House {

// The queue of uses of one article: entry 0 is the use now holding it; the next one starts when
// it ends.
class ReservableArticleBehaviour : public Engine::ComponentOf<ReservableArticleBehaviour> {
  public:
    std::vector<std::function<void()>> pendingActions;

    void Initialize() { pendingActions.clear(); }
    // Queues the use; runs it at once when the article is free.
    void AddPendingAction(std::function<void()> action);
    // The use holding the article is over: the next one, if any, starts.
    void ActionEnded();
};

}  // namespace Korvani::House
