/*
 * Turns pointer commands of a script into input at screen points. Each tap command works out one
 * point, from numbers, a place on the ground, a rendered object or an interface rectangle, makes
 * sure it lies on the screen and passes it to the context's tap. Drags and scrolling feed the
 * runtime's input directly and step frames themselves, so the game can react before the next
 * command. A target that cannot be found or reached ends the command with CommandFailed before any
 * input is fed.
 */
#include "driver/PointerCommands.h"

#include <cstdio>
#include <string>

#include "driver/ArgReader.h"
#include "driver/CommandFailed.h"
#include "driver/DriverContext.h"
#include "engine/Camera.h"
#include "engine/MeshRenderer.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/ui/RectTransform.h"

namespace Driver {

namespace {
constexpr long kDefaultDragFrames = 10;
constexpr long kMaxDragFrames = 100000;

std::string PointText(Engine::Vec2 p) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "(%.1f, %.1f)", static_cast<double>(p.x),
                  static_cast<double>(p.y));
    return buffer;
}
}  // namespace

void PointerCommands::RequireOnScreen(const DriverContext& context, Engine::Vec2 point,
                                      const char* what) {
    if (context.OnScreen(point))
        return;
    const auto& screen = context.Runtime().screen;
    throw CommandFailed(std::string(what) + " is at " + PointText(point) + ", off the " +
                        std::to_string(screen.width) + "x" + std::to_string(screen.height) +
                        " screen");
}

// Depth is dropped from the projected point, so callers check the result against the screen's
// edges before they tap.
Engine::Vec2 PointerCommands::ScreenPointOf(const Engine::Scene& scene, Engine::Vec3 world) {
    const Engine::Camera* camera = Engine::Camera::Main(scene);
    if (camera == nullptr)
        throw CommandFailed("the scene has no active camera");
    const Engine::Vec3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

void PointerCommands::Tap(DriverContext& context, const ScriptCommand& command) {
    ArgReader args(command);
    args.RequireCount(2, 2);
    const Engine::Vec2 point{args.Float(0, "X"), args.Float(1, "Y")};
    RequireOnScreen(context, point, "the point");
    context.Tap(point);
}

void PointerCommands::TapWorld(DriverContext& context, const ScriptCommand& command) {
    ArgReader args(command);
    args.RequireCount(2, 2);
    // The two numbers are X and Z; the height is fixed at 0, so the point tapped is where the
    // plane y = 0 shows that place.
    const Engine::Vec3 world{args.Float(0, "X"), 0, args.Float(1, "Z")};
    const Engine::Vec2 point = ScreenPointOf(context.Scene(), world);
    RequireOnScreen(context, point, "the world point");
    context.Tap(point);
}

void PointerCommands::TapObject(DriverContext& context, const ScriptCommand& command) {
    const TextAndIndex target = ArgReader(command).TextWithIndex("object name");
    const Engine::Scene& scene = context.Scene();
    const std::vector<Engine::GameObject*> objects = scene.FindAll(target.text);
    // The index counts from 1: index 3 needs at least three matches and picks objects[2]. Checking
    // the count first keeps the access below in range.
    if (objects.size() < static_cast<std::size_t>(target.index)) {
        throw CommandFailed("found " + std::to_string(objects.size()) +
                            " active object(s) named \"" + target.text + "\", wanted number " +
                            std::to_string(target.index));
    }
    const Engine::GameObject& object = *objects[static_cast<std::size_t>(target.index - 1)];
    // Interface objects are placed by their rectangle, not by rendered bounds seen through the
    // camera, so they leave the world path here.
    if (object.layer == Engine::Layer::UI) {
        TapInterfaceObject(context, object);
        return;
    }
    const Engine::Bounds bounds = Engine::RenderedBounds(object);
    // An object that renders nothing has empty bounds without a useful centre, so its own position
    // stands in.
    const Engine::Vec3 centre = bounds.IsEmpty() ? object.transform.Position() : bounds.Center();
    const Engine::Vec2 point = ScreenPointOf(scene, centre);
    RequireOnScreen(context, point, "the object's centre");
    context.Tap(point);
}

// An interface object (a shop slot, a material slot) is tapped at the centre of its rectangle,
// which must show that object, not something drawn over it.
void PointerCommands::TapInterfaceObject(DriverContext& context, const Engine::GameObject& object) {
    const auto* rect = object.GetComponent<Engine::RectTransform>();
    if (rect == nullptr)
        throw CommandFailed("the interface object \"" + object.name + "\" has no rectangle");
    const Engine::Vec2 point = rect->rect.Center();
    RequireOnScreen(context, point, "the object's centre");
    const Engine::GameObject* hit = context.Runtime().ui.HitTest(context.Scene(), point);
    // Climbs from what was hit towards the root. Meeting the object means that it or a descendant,
    // such as a label inside a slot, is on top, and the loop ends. Running out of parents means
    // something else is there; a null hit takes the same way out and is reported as "nothing".
    for (const Engine::GameObject* o = hit; o != &object; o = o->Parent()) {
        if (o == nullptr) {
            throw CommandFailed("\"" + object.name + "\" is covered by " +
                                (hit ? "\"" + hit->name + "\"" : std::string("nothing")));
        }
    }
    context.Tap(point);
}

void PointerCommands::Drag(DriverContext& context, const ScriptCommand& command) {
    ArgReader args(command);
    args.RequireCount(4, 5);
    const Engine::Vec2 from{args.Float(0, "X1"), args.Float(1, "Y1")};
    const Engine::Vec2 to{args.Float(2, "X2"), args.Float(3, "Y2")};
    // The frame count is an optional fifth word. Its lower limit of 1 also keeps the division in
    // the loop below from dividing by zero.
    const long frames = command.words.size() == 5
                            ? args.Whole(4, "the frame count", 1, kMaxDragFrames)
                            : kDefaultDragFrames;
    RequireOnScreen(context, from, "the start point");
    RequireOnScreen(context, to, "the end point");
    auto& input = context.Runtime().input;
    // The press gets a frame of its own before the pointer moves, and the release gets one after
    // the last move, so the game sees them as separate steps. A drag from x = 0 to x = 100 in 10
    // frames moves to 10, 20 and so on up to 100, and steps 12 frames in all.
    input.PressPointer(from);
    context.StepFrame();
    for (long i = 1; i <= frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        input.MovePointer(from + (to - from) * t);
        context.StepFrame();
    }
    input.ReleasePointer(to);
    context.StepFrame();
}

void PointerCommands::Scroll(DriverContext& context, const ScriptCommand& command) {
    ArgReader args(command);
    args.RequireCount(1, 1);
    context.Runtime().input.AddScroll(args.Float(0, "DY"));
    // The scroll amount is only queued by the call above; this frame lets the game take it before
    // the next command runs.
    context.StepFrame();
}

}  // namespace Driver
