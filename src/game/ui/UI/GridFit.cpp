/*
 * Computes grid cells that let a number of entries fit a given area, trading more columns for
 * taller cells. CountEntries supplies the number, Fit searches for the grid, and the list, shop
 * and goals functions write its cell size to the container's LayoutGroup. FitList also resizes the
 * container and the window around the result. FitInteraction skips the search and adds up the
 * heights its buttons already have.
 */
#include "UI/GridFit.h"

#include <algorithm>
#include <cmath>

#include "UI/GameObjectivesWindow.h"
#include "UI/InteractionPanel.h"
#include "UI/MultiButtonsWindWT.h"
#include "UI/RestaurantStyleWindow.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Korvani::UI {

namespace {
// Canvas room for a list window: the reference height less a margin, a title band and a foot.
constexpr float kListTop = 156;
constexpr float kListBottom = 60;
// 1080 - 56 - 156 - 60 leaves 808 units for the rows.
constexpr float kListMaxHeight = 1080 - 2 * 28 - kListTop - kListBottom;
constexpr float kListMaxWidth = 1700;
constexpr float kListGap = 18;
constexpr float kListMinWidth = 1000;

// Gives null for a missing container as well as for a missing group, so one test covers both in
// the callers.
Engine::LayoutGroup* GroupOf(Engine::GameObject* container) {
    return container ? container->GetComponent<Engine::LayoutGroup>() : nullptr;
}
}  // namespace

GridFit::Cells GridFit::Fit(int n, Engine::Vec2 area, float gap, Engine::Vec2 maxCell,
                            float minCellHeight, int minCols) {
    Cells cells;
    if (n <= 0)
        return cells;
    // Starting at min(minCols, n) keeps a short list from getting empty columns: 3 entries with
    // minCols 4 start at 3.
    for (int cols = std::max(1, std::min(minCols, n)); cols <= n; ++cols) {
        // Rounds up, so a partly filled last row counts: 10 entries in 4 columns take 3 rows.
        int rows = (n + cols - 1) / cols;
        float w = std::min(maxCell.x, (area.x - static_cast<float>(cols - 1) * gap) / cols);
        float h = std::min(maxCell.y, (area.y - static_cast<float>(rows - 1) * gap) / rows);
        // Stored before the height test, so if no column count reaches minCellHeight the result is
        // the last try, n columns in one row. Rounding down keeps the cells and gaps within the
        // area.
        cells = {cols, rows, {std::floor(w), std::floor(h)}};
        if (h >= minCellHeight)
            break;
    }
    return cells;
}

int GridFit::CountEntries(const Engine::GameObject& container) {
    int n = 0;
    for (const auto& child : container.Children()) {
        // Hidden children and destroyed ones still listed take no cell.
        if (child->ActiveSelf() && !child->IsDestroyed())
            ++n;
    }
    return n;
}

void GridFit::FitList(MultiButtonsWindWT& window) {
    Engine::GameObject* container = window.container.Get();
    Engine::LayoutGroup* group = GroupOf(container);
    if (group == nullptr)
        return;
    const int n = CountEntries(*container);
    // With 10 entries, one column gives (808 - 9 * 18) / 10 = 64.6, below 80; two columns give 5
    // rows with cells capped at 760 by 104. The grid is then 1538 by 592 and the window 1698 by
    // 808.
    Cells cells = Fit(n, {kListMaxWidth - 2 * 64, kListMaxHeight}, kListGap, {760, 104}, 80);
    group->cellSize = cells.cell;
    group->spacing = kListGap;
    const float width = cells.cols * cells.cell.x + (cells.cols - 1) * kListGap;
    const float height =
        cells.rows > 0 ? cells.rows * cells.cell.y + (cells.rows - 1) * kListGap : 0;
    // A little slack so the grid's own column count never rounds down.
    container->GetComponent<Engine::RectTransform>()->sizeDelta = {width + 2, height};
    auto* rootRect = window.gameObject().GetComponent<Engine::RectTransform>();
    rootRect->sizeDelta = {std::max(kListMinWidth, width + 2 * 80),
                           kListTop + height + (n > 0 ? kListBottom : 0)};
}

void GridFit::FitShop(RestaurantStyleWindow& window) {
    Engine::GameObject* container = window.container.Get();
    Engine::LayoutGroup* group = GroupOf(container);
    if (group == nullptr)
        return;
    const Engine::Vec2 area = container->GetComponent<Engine::RectTransform>()->sizeDelta;
    Cells cells = Fit(CountEntries(*container), area, group->spacing, {200, 236}, 150, 4);
    // An empty container has 0 rows and keeps its previous cell size.
    if (cells.rows > 0)
        group->cellSize = cells.cell;
}

void GridFit::FitGoals(GameObjectivesWindow& window) {
    Engine::GameObject* container = window.container.Get();
    Engine::LayoutGroup* group = GroupOf(container);
    if (group == nullptr)
        return;
    const Engine::Vec2 area = container->GetComponent<Engine::RectTransform>()->sizeDelta;
    Cells cells = Fit(CountEntries(*container), area, group->spacing, {1400, 96}, 72);
    if (cells.rows > 0)
        group->cellSize = cells.cell;
}

void GridFit::FitInteraction(InteractionPanel& panel) {
    Engine::GameObject* container = panel.buttonsContainer.Get();
    Engine::LayoutGroup* group = GroupOf(container);
    if (group == nullptr)
        return;
    // The buttons' column starts under the bars; the panel ends a margin below the last one.
    const auto* containerRect = container->GetComponent<Engine::RectTransform>();
    float height = 0;
    int n = 0;
    for (const auto& child : container->Children()) {
        if (!child->ActiveSelf() || child->IsDestroyed())
            continue;
        if (const auto* rt = child->GetComponent<Engine::RectTransform>())
            height += rt->sizeDelta.y;
        // A child without a RectTransform adds no height but still counts for the gaps.
        ++n;
    }
    if (n > 1)
        height += group->spacing * static_cast<float>(n - 1);
    auto* rootRect = panel.gameObject().GetComponent<Engine::RectTransform>();
    rootRect->sizeDelta.y = containerRect->anchoredPosition.y + height + 64;
}

}  // namespace Korvani::UI
