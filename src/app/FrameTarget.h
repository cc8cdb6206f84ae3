#pragma once
#include <memory>
#include <string>

namespace Engine {
class Input;
class Runtime;
struct Screen;
}  // namespace Engine

namespace App {

// Where frames are drawn: a window for the player, or a hidden offscreen one for headless runs
// with screenshots and for measuring. Wraps the renderer's window and drawing.
class FrameTarget {
  public:
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    // Why no window can open here (one sentence), or empty when one can.
    static std::string DisplayProblem();
    // A visible window of the given size, or a hidden one drawn by the offscreen video driver.
    // Throws std::runtime_error with the reason when the window or the renderer cannot start.
    static std::unique_ptr<FrameTarget> Open(bool visible, int width, int height);
    // A hidden one that needs no display (the offscreen video driver, unless one was chosen).
    static std::unique_ptr<FrameTarget> OpenOffscreen(int width, int height);

    // Window events into the engine's input and screen size; false once the player closed it.
    bool PumpEvents(Engine::Input& input, Engine::Screen& screen);
    // Draws the active scene and its interface, then shows the frame.
    void DrawAndPresent(const Engine::Runtime& runtime);
    // What the frame loop paces itself by: the display's refresh rate in hertz (0 when unknown),
    // whether the swap was asked to wait for it, and whether the window is shown (not minimised
    // or hidden).
    int RefreshRate() const;
    bool SwapWaitRequested() const;
    bool IsShown() const;
    // Whether frames are drawn by the processor (no graphics card): see Render::Renderer.
    bool SoftwareRendering() const;
    // Writes the last drawn frame as PNG; returns empty, or the reason it could not.
    std::string Screenshot(const std::string& path) const;

  private:
    struct Parts;
    explicit FrameTarget(std::unique_ptr<Parts> parts);
    std::unique_ptr<Parts> parts_;
};

}  // namespace App
