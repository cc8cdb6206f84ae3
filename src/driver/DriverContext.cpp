/*
 * Connects the driver's commands to a running game: it steps frames, calls the optional hooks
 * around them and turns errors the runtime reports into failed commands. Tap and StepFrames are
 * built on StepFrame. An error reported during a frame waits in pendingError_ until StepFrame
 * throws it after the frame.
 */
#include "driver/DriverContext.h"

#include "driver/CommandFailed.h"
#include "engine/Runtime.h"

namespace Driver {

DriverContext::DriverContext(Engine::Runtime& runtime, std::ostream& out)
    : runtime_(runtime), out_(out) {}

DriverContext::~DriverContext() {
    // The handler points at this context; the runtime may outlive it.
    if (ownsErrorHandler_)
        runtime_.onError = nullptr;
}

Engine::Scene& DriverContext::Scene() const {
    Engine::Scene* scene = runtime_.scenes.Active();
    if (scene == nullptr)
        throw CommandFailed("no scene is loaded");
    // Queries read rectangles, so they must match the screen even before the first frame.
    runtime_.ui.Layout(*scene, runtime_.screen.width, runtime_.screen.height);
    return *scene;
}

void DriverContext::Screenshot(const std::string& path) const {
    if (!screenshot_)
        throw CommandFailed("screenshots need --render (or a window)");
    const std::string error = screenshot_(path);
    if (!error.empty())
        throw CommandFailed(error);
}

void DriverContext::NoteUnrecorded(const std::string& what) const {
    if (unrecorded_)
        unrecorded_(what);
}

void DriverContext::StepFrame() {
    if (beforeFrame_)
        beforeFrame_();
    runtime_.Frame(Engine::Time::kVirtualFrame);
    // Checked before drawing, so a frame that reported an error is not drawn.
    ThrowIfRuntimeError();
    if (draw_)
        draw_();
}

void DriverContext::StepFrames(long count) {
    for (long i = 0; i < count; ++i)
        StepFrame();
}

void DriverContext::Tap(Engine::Vec2 point) {
    runtime_.input.PressPointer(point);
    StepFrame();
    runtime_.input.ReleasePointer(point);
    StepFrame();
}

bool DriverContext::OnScreen(Engine::Vec2 point) const {
    // Both edges count: with a width of 800, x = 800 is on screen and 800.5 is not.
    return point.x >= 0 && point.y >= 0 && point.x <= static_cast<float>(runtime_.screen.width) &&
           point.y <= static_cast<float>(runtime_.screen.height);
}

void DriverContext::FailOnRuntimeErrors() {
    ownsErrorHandler_ = true;
    runtime_.onError = [this](const std::string& where, const std::string& what) {
        // Only the first error is kept until it is thrown; later ones are dropped.
        if (pendingError_.empty())
            pendingError_ = "error in " + where + ": " + what;
    };
}

void DriverContext::ThrowIfRuntimeError() {
    if (pendingError_.empty())
        return;
    std::string error;
    // Emptied before the throw, or the next frame would fail again with the same error.
    error.swap(pendingError_);
    throw CommandFailed(error);
}

}  // namespace Driver
