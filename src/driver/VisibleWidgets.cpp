/*
 * Finds the labels and buttons that can be seen by walking down from every canvas, a parent before
 * its children. One pair of templates does the walk for both widget types, so the rules for what
 * counts as visible are the same for each.
 */
#include "driver/VisibleWidgets.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UISystem.h"

namespace Driver {

namespace {

template <class T>
void CollectVisible(const Engine::GameObject& object, std::vector<T*>& out) {
    // Returning here cuts off the whole subtree. That is why the object's own flag is enough: its
    // ancestors up to the canvas have already passed.
    if (!object.ActiveSelf() || object.IsDestroyed())
        return;
    // A disabled widget is left out, but the walk still goes on to the object's children.
    if (T* widget = object.GetComponent<T>(); widget != nullptr && widget->enabled) {
        out.push_back(widget);
    }
    for (const auto& child : object.Children())
        CollectVisible(*child, out);
}

template <class T>
std::vector<T*> CollectAll(const Engine::UISystem& ui) {
    std::vector<T*> out;
    for (Engine::GameObject* canvas : VisibleWidgets::Canvases(ui))
        CollectVisible(*canvas, out);
    return out;
}

}  // namespace

std::vector<Engine::GameObject*> VisibleWidgets::Canvases(const Engine::UISystem& ui) {
    std::vector<Engine::GameObject*> out;
    for (const auto& entry : ui.Canvases())
        out.push_back(entry.object);
    return out;
}

std::vector<Engine::Label*> VisibleWidgets::AllLabels(const Engine::UISystem& ui) {
    return CollectAll<Engine::Label>(ui);
}

std::vector<Engine::Button*> VisibleWidgets::AllButtons(const Engine::UISystem& ui) {
    return CollectAll<Engine::Button>(ui);
}

std::string VisibleWidgets::ButtonText(const Engine::Button& button) {
    const Engine::Label* label = button.GetLabel();
    return label != nullptr ? label->text : std::string();
}

}  // namespace Driver
