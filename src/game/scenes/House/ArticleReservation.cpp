/*
 * Holds a place in an article's queue through a ticket and a shared flag: the queue sets the flag
 * to grant the use, and handing the ticket back withdraws it. A ticket of 0 means that nothing is
 * held.
 */
#include "House/ArticleReservation.h"

#include <utility>

#include "House/ReservableArticleBehaviour.h"

namespace Korvani::House {

ArticleReservation::ArticleReservation(ReservableArticleBehaviour& article)
    : article_(Engine::RefTo(&article)), granted_(std::make_shared<bool>(false)) {
    // The callback owns a share of the flag, not this object, so it still works after a move or
    // destruction.
    ticket_ = article.AddPendingAction([granted = granted_] { *granted = true; });
}

ArticleReservation::~ArticleReservation() {
    Release();
}

ArticleReservation::ArticleReservation(ArticleReservation&& other) noexcept
    : article_(std::exchange(other.article_, {})),
      ticket_(std::exchange(other.ticket_, 0)),
      granted_(std::move(other.granted_)) {}

ArticleReservation& ArticleReservation::operator=(ArticleReservation&& other) noexcept {
    if (this != &other) {
        Release();
        article_ = std::exchange(other.article_, {});
        ticket_ = std::exchange(other.ticket_, 0);
        granted_ = std::move(other.granted_);
    }
    return *this;
}

void ArticleReservation::Release() {
    if (ticket_ == 0)
        return;
    // Zeroed before Withdraw, so a repeated call returns early.
    const std::uint64_t ticket = std::exchange(ticket_, 0);
    if (ReservableArticleBehaviour* article = article_.Get())
        article->Withdraw(ticket);
}

}  // namespace Korvani::House
