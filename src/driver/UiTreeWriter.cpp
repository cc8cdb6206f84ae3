/*
 * Walks the interface from each canvas root downwards and writes every object it reaches as a JSON
 * node, with its children nested in the same form. Node calls itself for the children, so the
 * output mirrors the object tree. Keys other than the name appear only when the object has
 * something to put there, which means a reader must treat each of them as optional.
 */
#include "driver/UiTreeWriter.h"

#include <cmath>

#include "driver/VisibleWidgets.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace Driver {

namespace {
// Tenths of a pixel: stable across runs, and exact enough to locate anything.
double Tenths(float value) {
    // The value is widened to double before the division, so 12.34 comes out as 12.3 and not as
    // the longer digits of the nearest float.
    return std::round(static_cast<double>(value) * 10.0) / 10.0;
}
}  // namespace

nlohmann::ordered_json UiTreeWriter::Write(const Engine::UISystem& ui) {
    nlohmann::ordered_json canvases = nlohmann::ordered_json::array();
    for (const Engine::GameObject* canvas : VisibleWidgets::Canvases(ui))
        canvases.push_back(Node(*canvas));
    return canvases;
}

nlohmann::ordered_json UiTreeWriter::Node(const Engine::GameObject& object) {
    nlohmann::ordered_json node;
    node["name"] = object.name;
    if (const auto* rt = object.GetComponent<Engine::RectTransform>()) {
        const Engine::Rect& r = rt->rect;
        node["rect"] = {Tenths(r.x), Tenths(r.y), Tenths(r.w), Tenths(r.h)};
    }
    if (const auto* label = object.GetComponent<Engine::Label>(); label && label->enabled) {
        node["label"] = label->text;
    }
    if (const auto* button = object.GetComponent<Engine::Button>(); button && button->enabled) {
        node["button"] = {{"interactable", button->interactable}};
    }
    if (const auto* image = object.GetComponent<Engine::Image>();
        image && !image->picture.empty()) {
        // An image with no picture name adds nothing, so plain images show up only by name and
        // rectangle.
        node["picture"] = image->picture;
    }
    if (const auto* bar = object.GetComponent<Engine::ProgressBar>(); bar && bar->enabled) {
        // Rounded to a tenth of a percent: 0.4567 becomes 45.67, then 45.7, and is written as
        // 0.457.
        node["value"] = Tenths(bar->Value() * 100.0f) / 100.0;
    }
    nlohmann::ordered_json children = nlohmann::ordered_json::array();
    for (const auto& child : object.Children()) {
        // Skipping a child drops everything below it too, so checking its own flag is enough at
        // each level.
        if (child->ActiveSelf() && !child->IsDestroyed())
            children.push_back(Node(*child));
    }
    if (!children.empty())
        node["children"] = std::move(children);
    return node;
}

}  // namespace Driver
