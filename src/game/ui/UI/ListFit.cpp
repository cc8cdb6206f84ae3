#include "UI/ListFit.h"

#include <algorithm>
#include <cmath>

#include "UI/GameObjectivesWindow.h"
#include "UI/InteractionPanel.h"
#include "UI/MultiButtonsWindWT.h"
#include "UI/SceneCanvas.h"
#include "UI/UIStyle.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Korvani::UI {

namespace {
// The list window's frame around its scroll view: the title band above, a margin below and on
// the sides (canvas units, as placed by UITemplates::MultiButtonsTemplate).
constexpr float kListTop = 156;
constexpr float kListBottom = 60;
constexpr float kListSide = 64;
constexpr float kListMinWidth = 1000;
// Landscape lists of more entries than this take two columns.
constexpr int kOneColumnEntries = 6;

Engine::LayoutGroup* GroupOf(Engine::GameObject* container) {
    return container ? container->GetComponent<Engine::LayoutGroup>() : nullptr;
}

Engine::RectTransform& RectOf(Engine::GameObject& object) {
    return *object.GetComponent<Engine::RectTransform>();
}

float Run(int n, float size, float gap) {
    return n > 0 ? static_cast<float>(n) * size + static_cast<float>(n - 1) * gap : 0;
}
}  // namespace

ListFit::Columns ListFit::Arrange(int entries, float maxWidth, float cellWidth, float gap) {
    if (entries <= 0)
        return {1, 0};
    const int fit = std::max(1, static_cast<int>(std::floor((maxWidth + gap) / (cellWidth + gap))));
    const int cols = std::min(fit, entries);
    return {cols, (entries + cols - 1) / cols};
}

int ListFit::CountEntries(const Engine::GameObject& container) {
    int n = 0;
    for (const auto& child : container.Children()) {
        if (child->ActiveSelf() && !child->IsDestroyed())
            ++n;
    }
    return n;
}

void ListFit::FitList(MultiButtonsWindWT& window) {
    Engine::GameObject* container = window.container.Get();
    Engine::LayoutGroup* group = GroupOf(container);
    if (group == nullptr)
        return;
    const Engine::Vec2 room = SceneCanvas::Room(window.gameObject());
    const bool portrait = room.y > room.x;
    const int n = CountEntries(*container);
    const float cell = group->cellSize.x, gap = group->spacing;
    const int maxCols = portrait || n <= kOneColumnEntries ? 1 : 2;
    const Columns columns = Arrange(n, Run(maxCols, cell, gap), cell, gap);
    // A little slack so the grid's own column count never rounds down.
    const float width = std::max(kListMinWidth, Run(columns.cols, cell, gap) + 2 * kListSide + 2);
    const float list = Run(columns.rows, group->cellSize.y, gap);
    const float height = kListTop + list + (n > 0 ? kListBottom : 0);
    RectOf(window.gameObject()).sizeDelta = {width,
                                             std::min(height, room.y - 2 * Style::kScreenMargin)};
}

void ListFit::FitGoals(GameObjectivesWindow& window) {
    Engine::GameObject* container = window.container.Get();
    Engine::LayoutGroup* group = GroupOf(container);
    const Engine::GameObject* viewport = container ? container->Parent() : nullptr;
    const auto* view = viewport ? viewport->GetComponent<Engine::ScrollRect>() : nullptr;
    if (group == nullptr || view == nullptr || view->Scale() <= 0)
        return;
    // As many columns of the widest rows as the window's width takes (two side by side on a
    // landscape screen, one upright), sharing the width.
    constexpr float kNarrowest = 800;
    // The scroll indicator keeps a strip along the right edge.
    const float width =
        view->Viewport().w / view->Scale() - 3 * Engine::ScrollRect::kIndicatorWidth;
    const int cols = Arrange(CountEntries(*container), width, kNarrowest, group->spacing).cols;
    group->cellSize.x =
        std::floor((width - static_cast<float>(cols - 1) * group->spacing) / cols) - 1;
}

void ListFit::FitInteraction(InteractionPanel& panel) {
    Engine::GameObject* container = panel.buttonsContainer.Get();
    Engine::LayoutGroup* group = GroupOf(container);
    Engine::GameObject* viewport = container ? container->Parent() : nullptr;
    if (group == nullptr || viewport == nullptr)
        return;
    // The buttons' column starts under the bars; the panel ends a margin below the last one, or
    // at the screen's edge, where the column scrolls.
    constexpr float kBottom = 64;
    float height = 0;
    int n = 0;
    for (const auto& child : container->Children()) {
        if (!child->ActiveSelf() || child->IsDestroyed())
            continue;
        height += RectOf(*child).sizeDelta.y;
        ++n;
    }
    height += group->spacing * static_cast<float>(std::max(0, n - 1));
    const float top = RectOf(*viewport).anchoredPosition.y;
    const Engine::Vec2 room = SceneCanvas::Room(panel.gameObject());
    RectOf(panel.gameObject()).sizeDelta.y =
        std::min(top + height + kBottom, room.y - 2 * Style::kScreenMargin);
}

}  // namespace Korvani::UI
