#include "engine/ui/Button.h"

#include "engine/GameObject.h"
#include "engine/ui/Label.h"

namespace Engine {

void Button::Click() {
    // A handler may add handlers or destroy this button's window: run a copy.
    std::vector<std::function<void()>> handlers = handlers_;
    for (auto& handler : handlers)
        handler();
}

Label* Button::GetLabel() const {
    return gameObject().GetComponentInChildren<Label>();
}

Color Button::CurrentTint() const {
    if (!interactable)
        return disabledTint;
    if (pressed)
        return pressedTint;
    if (hovered)
        return hoverTint;
    return normalTint;
}

}  // namespace Engine
