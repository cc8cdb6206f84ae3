/*
 * Stores gestures as functions that run only when their turn comes, so targets are found on the
 * screen as it is then. The public builder methods append to gestures_ through Then and return the
 * same object for chaining. Each call of operator() pushes one batch from batches_ or, when none
 * is left, asks the front gesture for its batches. An empty optional means "ask again at the next
 * call", while an empty batch lets one call pass without events.
 */
#include "ScriptedHand.h"

#include "driver/ButtonCommands.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace AppTest {

ScriptedHand& ScriptedHand::Then(std::string what, Gesture gesture) {
    gestures_.emplace_back(std::move(what), std::move(gesture));
    return *this;
}

// SDL_Event is a union, so only the member that goes with the type is filled: motion for a move,
// button for a press or release.
ScriptedHand::Batch ScriptedHand::Mouse(Uint32 type, Engine::Vec2 at) {
    SDL_Event e{};
    e.type = type;
    const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return {e};
}

// SDL gives touch positions as fractions of the window, unlike mouse pixels: x = 480 on a screen
// 1920 wide becomes 0.25.
SDL_Event ScriptedHand::Finger(Uint32 type, SDL_FingerID id, Engine::Vec2 at,
                               const Engine::Runtime& runtime) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = at.x / static_cast<float>(runtime.screen.width);
    e.tfinger.y = at.y / static_cast<float>(runtime.screen.height);
    return e;
}

// Press and release go out in separate calls, and the three empty batches hold back the next
// gesture for three more calls.
std::vector<ScriptedHand::Batch> ScriptedHand::TapBatches(Engine::Vec2 at) {
    return {Mouse(SDL_MOUSEBUTTONDOWN, at), Mouse(SDL_MOUSEBUTTONUP, at), {}, {}, {}};
}

ScriptedHand& ScriptedHand::Click(const std::string& label) {
    return Then("a button labelled " + label, [label](const Engine::Runtime& runtime) {
        std::optional<std::vector<Batch>> none;
        const Engine::Scene* scene = runtime.scenes.Active();
        if (scene == nullptr || runtime.scenes.HasPendingLoad())
            return none;
        for (Engine::Button* button :
             Driver::ButtonCommands::Candidates(*scene, runtime.ui, label)) {
            const auto* rect = button->gameObject().GetComponent<Engine::RectTransform>();
            // The button must also be what the UI finds at its own centre. One covered by
            // something else is passed over, and another with the same label may still match.
            if (button->interactable && rect != nullptr &&
                runtime.ui.ButtonAt(*scene, rect->rect.Center()) == button) {
                return std::optional(TapBatches(rect->rect.Center()));
            }
        }
        return none;
    });
}

ScriptedHand& ScriptedHand::TapObject(const std::string& name) {
    return Then("an object named " + name, [name](const Engine::Runtime& runtime) {
        std::optional<std::vector<Batch>> none;
        const Engine::Scene* scene = runtime.scenes.Active();
        // Without a scene the camera is null too, so the check below also guards the later use of
        // scene.
        const Engine::Camera* camera = scene ? Engine::Camera::Main(*scene) : nullptr;
        if (camera == nullptr || runtime.scenes.HasPendingLoad())
            return none;
        const auto objects = scene->FindAll(name);
        if (objects.empty())
            return none;
        const Engine::Vec3 p =
            camera->WorldToScreenPoint(Engine::RenderedBounds(*objects[0]).Center());
        return std::optional(TapBatches({p.x, p.y}));
    });
}

ScriptedHand& ScriptedHand::AwaitScene(const std::string& name) {
    return Then("the scene " + name, [name](const Engine::Runtime& runtime) {
        std::optional<std::vector<Batch>> none;
        if (runtime.scenes.ActiveName() != name || runtime.scenes.HasPendingLoad())
            return none;
        // With one empty batch this call ends here, and the next gesture is first asked at the
        // following call.
        return std::optional(std::vector<Batch>{{}});
    });
}

ScriptedHand& ScriptedHand::Drag(Engine::Vec2 from, Engine::Vec2 to, int steps) {
    return Then("a drag", [from, to, steps](const Engine::Runtime&) {
        std::vector<Batch> batches{Mouse(SDL_MOUSEBUTTONDOWN, from)};
        // With 4 steps from x = 0 to x = 100 the moves land on 25, 50, 75 and 100, so the release
        // happens where the last move ended.
        for (int i = 1; i <= steps; ++i)
            batches.push_back(
                Mouse(SDL_MOUSEMOTION,
                      from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps))));
        batches.push_back(Mouse(SDL_MOUSEBUTTONUP, to));
        return std::optional(batches);
    });
}

ScriptedHand& ScriptedHand::Wheel(Engine::Vec2 at, float dy) {
    return Then("a turn of the wheel", [at, dy](const Engine::Runtime&) {
        // The wheel event is given no position, so a move in the same batch first puts the pointer
        // at the place to scroll.
        Batch batch = Mouse(SDL_MOUSEMOTION, at);
        SDL_Event wheel{};
        wheel.type = SDL_MOUSEWHEEL;
        // The whole-number field drops fractions: dy = 0.5 gives y = 0, and only preciseY keeps
        // the half.
        wheel.wheel.y = static_cast<Sint32>(dy);
        wheel.wheel.preciseY = dy;
        wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        batch.push_back(wheel);
        return std::optional(std::vector<Batch>{batch, {}});
    });
}

ScriptedHand& ScriptedHand::Pinch(Engine::Vec2 centre, float fromRadius, float toRadius,
                                  int steps) {
    return Then("a pinch", [=](const Engine::Runtime& runtime) {
        auto fingers = [&](Uint32 type, float radius) {
            // The ids stay the same from press to release, so that each finger's events form one
            // track.
            return Batch{Finger(type, 11, centre - Engine::Vec2{radius, 0}, runtime),
                         Finger(type, 12, centre + Engine::Vec2{radius, 0}, runtime)};
        };
        std::vector<Batch> batches{fingers(SDL_FINGERDOWN, fromRadius)};
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            batches.push_back(fingers(SDL_FINGERMOTION, fromRadius + (toRadius - fromRadius) * t));
        }
        batches.push_back(fingers(SDL_FINGERUP, toRadius));
        return std::optional(batches);
    });
}

// looks must not be negative, since the cast would make it a huge count. With 0 there is no batch,
// and the next gesture is asked within the same call.
ScriptedHand& ScriptedHand::Rest(int looks) {
    return Then("a rest", [looks](const Engine::Runtime&) {
        return std::optional(std::vector<Batch>(static_cast<std::size_t>(looks)));
    });
}

void ScriptedHand::Quit() {
    if (quit_)
        return;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    quit_ = true;
}

void ScriptedHand::operator()(const Engine::Runtime& runtime) {
    if (!batches_.empty()) {
        for (SDL_Event e : batches_.front())
            SDL_PushEvent(&e);
        batches_.pop_front();
        return;
    }
    if (gestures_.empty()) {
        Quit();
        return;
    }
    if (auto batches = gestures_.front().second(runtime)) {
        // The gesture leaves the queue before the recursive call, which then pushes its first
        // batch at once instead of a call later.
        batches_.assign(batches->begin(), batches->end());
        gestures_.pop_front();
        waited_ = 0;
        (*this)(runtime);
        return;
    }
    // The count starts again for each gesture. 600 fruitless calls are allowed and the next one
    // fails, dropping the remaining gestures so that later calls only reach Quit.
    if (++waited_ > kMaxWaitLooks) {
        failure_ = "waited in vain for " + gestures_.front().first;
        gestures_.clear();
        Quit();
    }
}

}  // namespace AppTest
