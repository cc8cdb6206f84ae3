/*
 * Create clones a transparent cover and Run, started separately by the caller, makes it opaque
 * frame by frame. Run leaves the cover in place at the end.
 */
#include "General/ScreenFade.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/ui/Image.h"

namespace Korvani::General {

namespace {

float FrameSeconds(const Engine::Image& image) {
    // Without a runtime the fade still advances, by a fixed virtual frame.
    const Engine::Runtime* runtime = image.GetRuntime();
    return static_cast<float>(runtime ? runtime->time.deltaTime : Engine::Time::kVirtualFrame);
}

}  // namespace

Engine::GameObject& ScreenFade::Create(const Engine::GameObject& fadeTemplate,
                                       Engine::GameObject& canvas, Engine::Color colour) {
    Engine::GameObject& fade = Engine::Instantiate(fadeTemplate, &canvas);
    if (auto* image = fade.GetComponent<Engine::Image>())
        image->color = colour.WithAlpha(0);
    return fade;
}

Engine::Routine ScreenFade::Run(Engine::ObjectRef fade) {
    for (;;) {
        // Looked up every frame, since the fade may be destroyed between two of them.
        Engine::GameObject* object = fade.Get();
        Engine::Image* image = object ? object->GetComponent<Engine::Image>() : nullptr;
        if (image == nullptr || image->color.a >= 1)
            co_return;
        // A frame of 0.1 seconds adds 0.2; the cap makes the last step land on exactly 1.
        image->color.a = std::min(1.0f, image->color.a + 2.0f * FrameSeconds(*image));
        co_await Engine::NextFrame{};
    }
}

}  // namespace Korvani::General
