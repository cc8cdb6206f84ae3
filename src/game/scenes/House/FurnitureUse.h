#pragma once
#include <string>
#include <vector>

#include "House/ArticleReservation.h"
#include "engine/ObjectRef.h"

namespace Korvani::House {

class HouseManager;

// What one furniture action holds while it runs: its entry in the action list (a progress bar
// or a cancel button), its reservations, the object it shows (a book, the toilet's screen, the
// mini-game) and the player's seated pose. However the action ends — done, cut short by the
// illness, or dropped with the scene — Undo (or the destructor) takes all of it back: the entry and
// the object go, the player stands with his walker on and may tap the floor again, the menu button
// and the event panel come back, and the reservations are withdrawn, last first (the television
// before its sofa).
class FurnitureUse {
  public:
    explicit FurnitureUse(HouseManager& house) : house_(&house) {}
    ~FurnitureUse() { Undo(); }
    FurnitureUse(const FurnitureUse&) = delete;
    FurnitureUse& operator=(const FurnitureUse&) = delete;

    Engine::ObjectRef entry;
    Engine::ObjectRef extra;
    std::vector<ArticleReservation> reservations;
    std::string animationSwitch;  // set on the player while in use
    bool inUse = false;           // the player reached the article: seated, walker off
    bool playsMiniGame = false;   // the house's mini-game belongs to this action

    // Everything the action changed in the house, undone once.
    void Undo() noexcept;

  private:
    HouseManager* house_;
    bool undone_ = false;
};

}  // namespace Korvani::House
