#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"

struct SDL_Window;
union SDL_Event;

namespace Engine {
class Input;
struct Screen;
}  // namespace Engine

namespace Render {

struct WindowOptions {
    int width = 1280;  // window size in screen points; the drawable may have more pixels
    int height = 720;
    bool visible = true;  // hidden windows still draw: headless runs with screenshots
    std::string title = "Korvani Life";
};

// The game's SDL2 window with its OpenGL 3.3 core context: resizable, high-DPI aware, full screen
// when the engine's screen asks for it (the settings, F11). Turns SDL's mouse, wheel and finger
// events into engine input, in drawable pixels, and Escape, Enter and F11 into key presses.
class Window {
  public:
    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // "" when a video driver can open a window here; else one sentence for the player on how to
    // run without a display. A fallback to the invisible offscreen driver counts as no display
    // unless SDL_VIDEODRIVER asked for it.
    static std::string DisplayProblem();

    bool Open(const WindowOptions& options, std::string& error);
    bool IsOpen() const { return window_ != nullptr; }
    // Feeds the events since the last call into input and the drawable size into screen; false
    // once the player has closed the window.
    bool PumpEvents(Engine::Input& input, Engine::Screen& screen);
    // Shows the frame drawn since the last Present.
    void Present();

    int DrawableWidth() const;
    int DrawableHeight() const;
    // The refresh rate of the display the window is on, in hertz; 0 when the driver does not say.
    int RefreshRate() const;
    // Whether the swap was set to wait for the display (a swap interval other than 0). Some
    // drivers and virtual displays accept the interval and still do not wait.
    bool SwapWaitRequested() const;
    // False while the window is minimised or hidden.
    bool IsShown() const;
    void SetFullscreen(bool fullscreen);
    bool IsFullscreen() const;
    // The video driver in use ("x11", "wayland", "offscreen", ...), "" before Open.
    std::string VideoDriver() const;

    static constexpr const char* kNoDisplayMessage =
        "No display found: run with SDL_VIDEODRIVER=offscreen for a headless run, or under "
        "xvfb-run.";

  private:
    // Returns false for a quit request.
    bool HandleEvent(const SDL_Event& event, Engine::Input& input);
    static void PressKey(int sym, Engine::Input& input);
    void FollowFullscreen(Engine::Screen& screen);
    Engine::Vec2 PointToPixels(float x, float y) const;
    Engine::Vec2 FingerToPixels(float x, float y) const;
    int FingerSlot(std::int64_t fingerId, bool claim);
    void ReleaseFinger(std::int64_t fingerId);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;  // SDL_GLContext
    bool startedVideo_ = false;
    bool shownFullscreen_ = false;
    std::vector<std::int64_t> fingers_;  // SDL finger ids by engine finger slot; -1 free
};

}  // namespace Render
