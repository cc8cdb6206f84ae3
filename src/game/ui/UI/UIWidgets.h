#pragma once
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RectTransform.h"

namespace Korvani::UI {

// How a button looks: the main action (deep blue, white label), a confirmation (green), a quiet
// one (white with a blue edge), a destructive one (red), an entry of a list window (the game's
// blue "#6195FF" with a dark label, as the event and job entries are coloured).
enum class ButtonKind { Primary, Confirm, Secondary, Danger, Entry };

// Small builders of the game's widgets in the shared look, used by the window templates and by
// the scenes' own screens.
class UIWidgets {
  public:
    // A detached interface object (a template root) with a RectTransform, on the "UI" layer.
    static std::unique_ptr<Engine::GameObject> Root(std::string name, Engine::Vec2 size);
    // A new interface object as the last child of parent, with a RectTransform.
    static Engine::GameObject& Node(Engine::GameObject& parent, std::string name);
    static Engine::RectTransform& RectOf(Engine::GameObject& object);

    // The window body: a soft shadow and a rounded white panel filling `root`; content goes
    // under the returned panel.
    static Engine::GameObject& Card(Engine::GameObject& root);
    static Engine::Image& AddPanelImage(Engine::GameObject& object, Engine::Color fill,
                                        float radius, bool outline);

    static Engine::Label& Text(Engine::GameObject& parent, std::string name, std::string text,
                               float fontSize, Engine::Color color, bool bold = false,
                               Engine::TextAlign align = Engine::TextAlign::Center);
    // A title line across the top of a panel.
    static Engine::Label& Title(Engine::GameObject& panel, std::string text, float top = 44);
    static Engine::Button& MakeButton(Engine::GameObject& parent, std::string name,
                                      std::string text, ButtonKind kind);
    // Makes an existing interface object a button with a label child.
    static Engine::Button& MakeButtonOn(Engine::GameObject& node, std::string text,
                                        ButtonKind kind);
    // Gives a button made by MakeButton the look of another kind (a choice that becomes the
    // chosen one).
    static void Restyle(Engine::Button& button, ButtonKind kind);
    // The round "X" in the top-right corner of a panel.
    static Engine::Button& MakeCloseButton(Engine::GameObject& panel);
    static Engine::ProgressBar& Bar(Engine::GameObject& parent, std::string name,
                                    Engine::Color fill);
    static Engine::Image& Picture(Engine::GameObject& parent, std::string name,
                                  std::string picture);
    // Stretches the object over the horizontal fraction [fromX, toX] of its parent, full height,
    // with margins in canvas units.
    static void Span(Engine::GameObject& object, float fromX, float toX, float marginLeft = 0,
                     float marginRight = 0);
    static Engine::LayoutGroup& Layout(Engine::GameObject& object, Engine::LayoutKind kind,
                                       float spacing);
    // A scroll view under `parent` (place it through the returned viewport) whose content, the
    // list's container, is stretched across its top and laid out as `kind`:
    //     <name> (ScrollRect; a clear Image, so that a drag between entries scrolls too)
    //       Container (LayoutGroup)
    struct ScrollList {
        Engine::GameObject* viewport;
        Engine::GameObject* container;
        Engine::LayoutGroup* layout;
    };
    static ScrollList MakeScrollList(Engine::GameObject& parent, std::string name,
                                     Engine::LayoutKind kind, float spacing);
    // Where the object stands on a portrait screen (Engine::RectTransform::portrait).
    static void PlacePortrait(Engine::GameObject& object, Engine::Vec2 anchor,
                              Engine::Vec2 position, Engine::Vec2 size,
                              Engine::Vec2 pivot = {0.5f, 0.5f});

    static Engine::Color FillOf(ButtonKind kind);
    static Engine::Color TextOf(ButtonKind kind);
};

}  // namespace Korvani::UI
