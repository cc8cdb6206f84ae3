/*
 * Owns the window and the renderer behind one handle. Open creates the window, then the renderer
 * in its context, and hands out a FrameTarget only when both have started. From then on the caller
 * pumps events and draws, and each drawn frame leaves its size behind for Screenshot.
 */
#include "app/FrameTarget.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/Runtime.h"
#include "render/Renderer.h"
#include "render/Window.h"

namespace App {

namespace {
constexpr int kSoftwareWindowSamples = 0;
}  // namespace

// The renderer goes before the window: it needs the window's context until it is destroyed.
struct FrameTarget::Parts {
    Render::Window window;
    Render::Renderer renderer;
    int drawnWidth = 0, drawnHeight = 0;
};

FrameTarget::FrameTarget(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}
// Defaulted here, where Parts is complete, because unique_ptr must see the whole type to delete
// it.
FrameTarget::~FrameTarget() = default;

std::string FrameTarget::DisplayProblem() {
    return Render::Window::DisplayProblem();
}

std::unique_ptr<FrameTarget> FrameTarget::Open(bool visible, int width, int height) {
    auto parts = std::make_unique<Parts>();
    Render::WindowOptions options;
    options.width = width;
    options.height = height;
    options.visible = visible;
    std::string error;
    // The parts are still held locally, so a throw here or below destroys whatever has been
    // opened.
    if (!parts->window.Open(options, error))
        throw std::runtime_error("cannot open the window: " + error);
    if (!parts->renderer.Init(error))
        throw std::runtime_error("cannot start the renderer: " + error);
    // Drawn on the processor, a window's smoothing samples cost more than they give; offscreen
    // pictures (screenshots) keep them.
    if (visible && parts->renderer.IsSoftwareRasteriser())
        parts->renderer.SetSamples(kSoftwareWindowSamples);
    // The constructor is private, out of make_unique's reach.
    return std::unique_ptr<FrameTarget>(new FrameTarget(std::move(parts)));
}

std::unique_ptr<FrameTarget> FrameTarget::OpenOffscreen(int width, int height) {
    // The 0 keeps a driver already chosen in the environment. This has to come before Open, since
    // SDL reads the variable when its video starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    return Open(false, width, height);
}

bool FrameTarget::PumpEvents(Engine::Input& input, Engine::Screen& screen) {
    return parts_->window.PumpEvents(input, screen);
}

void FrameTarget::DrawAndPresent(const Engine::Runtime& runtime) {
    const Engine::Scene* scene = runtime.scenes.Active();
    // Nothing is drawn or presented without an active scene, and the size of the last drawn frame
    // stays.
    if (scene == nullptr)
        return;
    parts_->drawnWidth = runtime.screen.width;
    parts_->drawnHeight = runtime.screen.height;
    parts_->renderer.DrawFrame(*scene, runtime.ui, parts_->drawnWidth, parts_->drawnHeight);
    parts_->window.Present();
}

int FrameTarget::RefreshRate() const {
    return parts_->window.RefreshRate();
}

bool FrameTarget::SwapWaitRequested() const {
    return parts_->window.SwapWaitRequested();
}

bool FrameTarget::IsShown() const {
    return parts_->window.IsShown();
}

bool FrameTarget::SoftwareRendering() const {
    return parts_->renderer.IsSoftwareRasteriser();
}

std::string FrameTarget::Screenshot(const std::string& path) const {
    // The width is 0 until DrawAndPresent first runs with a scene, which is how an undrawn target
    // is told.
    if (parts_->drawnWidth == 0)
        return "no frame has been drawn yet";
    if (!parts_->renderer.SaveScreenshot(path, parts_->drawnWidth, parts_->drawnHeight)) {
        return "could not write the screenshot " + path;
    }
    return {};
}

}  // namespace App
