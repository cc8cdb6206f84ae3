/*
 * Sets the two text callbacks of a work objective that asks for a number of friends with enough
 * stars.
 */
#include "General/FriendsWorkObjectve.h"

#include "General/GeneralUtils.h"

namespace Korvani::General {

FriendsWorkObjectve::FriendsWorkObjectve(std::int32_t nFriends_, std::int32_t nStars_)
    : nFriends(nFriends_), nStars(nStars_) {
    // Both lambdas copy the numbers instead of capturing this, so they outlive the object, but
    // later changes to nFriends or nStars do not reach them.
    getText = [n = nFriends, s = nStars] {
        return "Have at least " + std::to_string(n) + " friend(s) of at least " +
               std::to_string(s) + " star(s)";
    };
    getProgressionText = [n = nFriends, s = nStars]() -> std::string {
        // Counted anew on each call: with n = 3, one such friend gives "1/3" and three or more
        // give the empty text.
        const int k = GeneralUtils::GetNFriendsOfAtLeast(s);
        return k >= n ? std::string() : std::to_string(k) + "/" + std::to_string(n);
    };
}

}  // namespace Korvani::General
