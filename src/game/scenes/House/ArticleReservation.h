#pragma once
#include <cstdint>
#include <memory>

#include "engine/ObjectRef.h"

namespace Korvani::House {

class ReservableArticleBehaviour;

// One use's place in an article's queue, for as long as this object lives: granted once every
// earlier use has ended, withdrawn when destroyed (a use that ends, or one cut short because the
// player fell ill or the scene changed, never keeps the article). Movable, not copyable.
class ArticleReservation {
  public:
    ArticleReservation() = default;
    // Queues a use of the article (granted at once when the article is free).
    explicit ArticleReservation(ReservableArticleBehaviour& article);
    ~ArticleReservation();
    ArticleReservation(ArticleReservation&& other) noexcept;
    ArticleReservation& operator=(ArticleReservation&& other) noexcept;
    ArticleReservation(const ArticleReservation&) = delete;
    ArticleReservation& operator=(const ArticleReservation&) = delete;

    bool Granted() const { return granted_ && *granted_; }
    // Ends the use now (the destructor then does nothing).
    void Release();

  private:
    Engine::Ref<ReservableArticleBehaviour> article_;
    std::uint64_t ticket_ = 0;
    std::shared_ptr<bool> granted_;  // set by the article's queue, which may outlive this object
};

}  // namespace Korvani::House
