// An article's queue of uses: granted in order, withdrawn by whoever gives up, never kept by a
// use that is gone.
#include <gtest/gtest.h>

#include <optional>

#include "House/ArticleReservation.h"
#include "House/ReservableArticleBehaviour.h"
#include "engine/GameObject.h"

namespace {

using Korvani::House::ArticleReservation;
using Korvani::House::ReservableArticleBehaviour;

class ArticleReservationTest : public ::testing::Test {
  protected:
    // Members are initialised in the order they are declared, so this must stay above sofa_, which
    // is bound to a component of the object.
    std::unique_ptr<Engine::GameObject> object_ = Engine::GameObject::CreateDetached("sofa");
    ReservableArticleBehaviour& sofa_ = object_->AddComponent<ReservableArticleBehaviour>();
};

TEST_F(ArticleReservationTest, UsesAreGrantedInOrderAsEachEnds) {
    // The optional lets the test end the first use by hand: reset() runs its destructor while
    // second still waits.
    std::optional<ArticleReservation> first{std::in_place, sofa_};
    ArticleReservation second(sofa_);
    EXPECT_TRUE(first->Granted());
    EXPECT_FALSE(second.Granted());
    first.reset();
    EXPECT_TRUE(second.Granted());
    second.Release();
    EXPECT_TRUE(sofa_.pendingActions.empty());
}

TEST_F(ArticleReservationTest, AWaitingUseThatGivesUpLeavesTheQueue) {
    ArticleReservation holder(sofa_);
    {
        // The block ends this use while it is still waiting. The size counts the granted use too,
        // so it goes from 2 back to holder's 1.
        ArticleReservation waiting(sofa_);
        EXPECT_EQ(sofa_.pendingActions.size(), 2u);
    }
    EXPECT_EQ(sofa_.pendingActions.size(), 1u);
    ArticleReservation next(sofa_);
    holder.Release();
    EXPECT_TRUE(next.Granted());
}

TEST_F(ArticleReservationTest, AMovedReservationIsWithdrawnOnce) {
    ArticleReservation a(sofa_);
    ArticleReservation b(std::move(a));
    ArticleReservation c(sofa_);
    a.Release();  // moved from: nothing
    EXPECT_FALSE(c.Granted());
    // Assigning an empty reservation gives up the place b took over from a, and c is next in the
    // queue.
    b = ArticleReservation();
    EXPECT_TRUE(c.Granted());
}

TEST_F(ArticleReservationTest, AnArticleThatIsGoneIsNoError) {
    ArticleReservation use(sofa_);
    // From here on sofa_ refers to a destroyed component, so the test touches nothing but use.
    object_.reset();
    use.Release();
}

}  // namespace
