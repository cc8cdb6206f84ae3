#pragma once
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace Korvani::UI {

class MultiButtonsWindWT;
class RestaurantStyleWindow;
class GameObjectivesWindow;
class InteractionPanel;

// The layout rule of the list windows: whatever number of entries a caller puts in a container
// (six hub entries, fifty townspeople, twenty goals), every entry stays on screen and as large
// as the room allows, in a grid read row by row. The interaction panel grows with its buttons.
class GridFit {
  public:
    struct Cells {
        int cols = 1;
        int rows = 0;
        Engine::Vec2 cell;
    };
    // The grid of n cells within `area` with the fewest columns (from minCols) whose cells are
    // at least minCellHeight tall; cells are at most maxCell.
    static Cells Fit(int n, Engine::Vec2 area, float gap, Engine::Vec2 maxCell, float minCellHeight,
                     int minCols = 1);
    // Active entries of a container.
    static int CountEntries(const Engine::GameObject& container);

    static void FitList(MultiButtonsWindWT& window);
    static void FitShop(RestaurantStyleWindow& window);
    static void FitGoals(GameObjectivesWindow& window);
    static void FitInteraction(InteractionPanel& panel);
};

}  // namespace Korvani::UI
