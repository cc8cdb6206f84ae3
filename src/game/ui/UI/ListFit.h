#pragma once
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace Korvani::UI {

class GameObjectivesWindow;
class InteractionPanel;
class MultiButtonsWindWT;

// The size rule of the list windows: entries keep the size a finger needs, whatever their
// number (six hub entries, fifty townspeople, twenty goals); the window grows with them up to the
// room of the screen, and what does not fit then scrolls in the window's scroll view. Run every
// frame from the window's Update, so a caller may add entries at any time.
class ListFit {
  public:
    // The list of entries of the template's cell size, in columns of `cell` when the window may
    // be as wide as `maxWidth` (canvas units).
    struct Columns {
        int cols = 1;
        int rows = 0;
    };
    static Columns Arrange(int entries, float maxWidth, float cellWidth, float gap);
    // Active entries of a container.
    static int CountEntries(const Engine::GameObject& container);

    static void FitList(MultiButtonsWindWT& window);
    static void FitGoals(GameObjectivesWindow& window);
    static void FitInteraction(InteractionPanel& panel);
};

}  // namespace Korvani::UI
