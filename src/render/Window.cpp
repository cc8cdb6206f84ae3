/*
 * Opens an SDL window with an OpenGL context and turns SDL's event queue into engine input. Open
 * starts the video subsystem if it is not running, then makes the window and the context; the
 * destructor undoes these in reverse. While the window is open, PumpEvents drains the queue
 * through HandleEvent, settles full screen between game and desktop and reports the drawable size,
 * and Present swaps the buffers. Mouse and finger positions reach drawable pixels by different
 * scalings, and fingers_ gives a touch the same slot from its press to its release.
 */
#include "render/Window.h"

#include <SDL.h>

#if defined(__linux__)
#include <dlfcn.h>
#include <link.h>
#endif

#include <algorithm>
#include <cstring>

#include "engine/Input.h"
#include "engine/Runtime.h"
#include "render/WindowIcon.h"

namespace Render {

namespace {
// SDL names no current driver while video is not running, so null has to be accepted here and
// counts as not invisible.
bool IsInvisibleDriver(const char* driver) {
    return driver != nullptr &&
           (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// An empty value counts as no request, both in the environment and in the hint.
bool DriverRequested() {
    const char* env = SDL_getenv("SDL_VIDEODRIVER");
    const char* hint = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (env != nullptr && *env != '\0') || (hint != nullptr && *hint != '\0');
}

#if defined(__linux__)
// Called by dl_iterate_phdr for each loaded object; a result other than 0 would end the walk
// before the remaining libraries were seen.
int PinIfGlDriver(struct dl_phdr_info* info, std::size_t, void*) {
    const char* name = info->dlpi_name;
    // The main program is listed with an empty name, and there is nothing to pin for it.
    if (name == nullptr || *name == '\0')
        return 0;
    if (std::strstr(name, "libEGL") || std::strstr(name, "libGL") || std::strstr(name, "_dri.so")) {
        // RTLD_NOLOAD yields a handle only for a library that is loaded already, so this never
        // brings one in. RTLD_NODELETE then marks it to stay, which is why the dlclose gives back
        // just the reference taken here.
        if (void* handle = dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE))
            dlclose(handle);
    }
    return 0;
}
#endif

// Keeps the OpenGL driver loaded until the process ends. Unloading it when the window goes
// brings nothing, and the memory it still holds would read as leaked in sanitizer builds.
void PinGlDriver() {
#if defined(__linux__)
    dl_iterate_phdr(PinIfGlDriver, nullptr);
#endif
}

// Stops the video subsystem, and SDL itself once none of it runs any more, so that a window
// that comes and goes leaves none of SDL's state behind.
void StopVideo() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Asked with 0, SDL_WasInit returns the mask of all running subsystems, so audio started
    // elsewhere, for example, keeps SDL alive.
    if (SDL_WasInit(0) == 0)
        SDL_Quit();
}

// SDL reads these attributes when it creates the window and the context, so this has to run after
// the video subsystem starts and before SDL_CreateWindow.
void SetContextAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The renderer draws into its own multisampled target and copies the result here.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
}
}  // namespace

Window::Window() = default;

Window::~Window() {
    // The context goes before its window, and both before the video subsystem they depend on.
    if (context_ != nullptr)
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_ != nullptr)
        SDL_DestroyWindow(window_);
    // Video that was already running when Open was called belongs to someone else and is left
    // running.
    if (startedVideo_)
        StopVideo();
}

std::string Window::DisplayProblem() {
#if defined(__linux__)
    // Without a desktop session there is nothing to try, and trying makes the display libraries
    // print their own errors first.
    const char* x11 = SDL_getenv("DISPLAY");
    const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
    const bool session =
        (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
    // A requested driver such as offscreen needs no desktop session, so the request is put to SDL
    // below.
    if (!session && !DriverRequested())
        return kNoDisplayMessage;
#endif
    // Remembered so that the check leaves video as it found it: it stops only what it started
    // itself.
    const bool wasStarted = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    if (!wasStarted && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return kNoDisplayMessage;
    // Read before StopVideo, because SDL has no current driver to name afterwards.
    const bool invisible = IsInvisibleDriver(SDL_GetCurrentVideoDriver());
    if (!wasStarted)
        StopVideo();
    // If SDL fell back to "offscreen" by itself, the player gets the message; with
    // SDL_VIDEODRIVER=offscreen the same driver is what was asked for and the result is "".
    if (invisible && !DriverRequested())
        return kNoDisplayMessage;
    return "";
}

// On failure error holds the reason. Apart from the call on a window already open, a failure
// leaves window_ null, so Open can be tried again.
bool Window::Open(const WindowOptions& options, std::string& error) {
    if (window_ != nullptr) {
        error = "the window is already open";
        return false;
    }
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = std::string("no video driver can open a window: ") + SDL_GetError();
            return false;
        }
        // Stays set even if a later step fails, so the destructor still stops the video. A second
        // Open then finds it running and does not start it twice.
        startedVideo_ = true;
    }
    // A click that focuses the window also presses what is under it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SetContextAttributes();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
    // Sizes of zero or below are raised to 1, so options of 0 by -5 ask for a 1 by 1 window.
    window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         std::max(options.width, 1), std::max(options.height, 1), flags);
    if (window_ == nullptr) {
        error = std::string("the window cannot be created: ") + SDL_GetError();
        return false;
    }
    // The window works without an icon, so a failure to make one is passed over. SDL keeps its own
    // copy, and the surface is freed at the end of this statement.
    if (SurfacePtr icon = WindowIcon::Make())
        SDL_SetWindowIcon(window_, icon.get());
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) {
        error = std::string("OpenGL 3.3 is not available: ") + SDL_GetError();
        // Clearing window_ keeps IsOpen false and stops the destructor from destroying the window
        // a second time.
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        return false;
    }
    SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
    // Comes after the context is created, since that is what loads the driver's libraries; the
    // walk pins only what is loaded by then.
    PinGlDriver();
    // A hidden window draws as fast as it can; a shown one follows the display.
    if (!options.visible) {
        SDL_GL_SetSwapInterval(0);
    } else if (SDL_GL_SetSwapInterval(-1) != 0) {
        // Interval -1 waits for the display but swaps a late frame at once. Where the driver
        // refuses it, the plain wait of 1 is used.
        SDL_GL_SetSwapInterval(1);
    }
    return true;
}

int Window::DrawableWidth() const {
    int w = 0, h = 0;
    if (window_ != nullptr)
        SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int Window::DrawableHeight() const {
    int w = 0, h = 0;
    if (window_ != nullptr)
        SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    if (window_ == nullptr || SDL_GetWindowDisplayMode(window_, &mode) != 0)
        return 0;
    return mode.refresh_rate;
}

bool Window::SwapWaitRequested() const {
    // The adaptive interval of -1 counts as waiting too, hence the test against 0 rather than for
    // 1.
    return window_ != nullptr && SDL_GL_GetSwapInterval() != 0;
}

bool Window::IsShown() const {
    return window_ != nullptr &&
           (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

std::string Window::VideoDriver() const {
    // A std::string must not be built from null, so a missing name becomes "" below.
    const char* driver = window_ != nullptr ? SDL_GetCurrentVideoDriver() : nullptr;
    return driver != nullptr ? driver : "";
}

void Window::SetFullscreen(bool fullscreen) {
    // The desktop variant covers the screen at its present resolution instead of switching the
    // display mode.
    if (window_ != nullptr)
        SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool Window::IsFullscreen() const {
    // The desktop full screen flag contains the SDL_WINDOW_FULLSCREEN bit, so this one test
    // catches both kinds.
    return window_ != nullptr && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::Present() {
    if (window_ != nullptr)
        SDL_GL_SwapWindow(window_);
}

Engine::Vec2 Window::PointToPixels(float x, float y) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    // Mouse events come in window points. With 1280 points across 2560 pixels the scale is 2, and
    // x = 100 becomes 200. A window size of 0 falls back to a scale of 1 to avoid dividing by
    // zero.
    const float sx = ww > 0 ? static_cast<float>(DrawableWidth()) / static_cast<float>(ww) : 1;
    const float sy = wh > 0 ? static_cast<float>(DrawableHeight()) / static_cast<float>(wh) : 1;
    return {x * sx, y * sy};
}

// SDL gives finger positions as fractions of the window, so 0.5 on a drawable 2560 wide is pixel
// 1280 and the window size in points plays no part.
Engine::Vec2 Window::FingerToPixels(float x, float y) const {
    return {x * static_cast<float>(DrawableWidth()), y * static_cast<float>(DrawableHeight())};
}

// Maps SDL's arbitrary finger ids to small, steady slots. With {7, 9} held, lifting 7 leaves {-1,
// 9}; finger 9 stays in slot 1 and the next new finger takes slot 0. Without claim an unknown id
// gives -1 and changes nothing.
int Window::FingerSlot(std::int64_t fingerId, bool claim) {
    for (std::size_t i = 0; i < fingers_.size(); ++i) {
        if (fingers_[i] == fingerId)
            return static_cast<int>(i);
    }
    if (!claim)
        return -1;
    for (std::size_t i = 0; i < fingers_.size(); ++i) {
        if (fingers_[i] == -1) {
            fingers_[i] = fingerId;
            return static_cast<int>(i);
        }
    }
    fingers_.push_back(fingerId);
    return static_cast<int>(fingers_.size() - 1);
}

void Window::ReleaseFinger(std::int64_t fingerId) {
    // Looks up without claiming, so releasing an unknown finger does not add a slot for it.
    int slot = FingerSlot(fingerId, false);
    if (slot >= 0)
        fingers_[static_cast<std::size_t>(slot)] = -1;
}

bool Window::HandleEvent(const SDL_Event& e, Engine::Input& input) {
    switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_WINDOWEVENT:
            // Other window events need no handling, as PumpEvents reads the size and full screen
            // state afresh after the queue is empty.
            return e.window.event != SDL_WINDOWEVENT_CLOSE;
        case SDL_KEYDOWN:
            // A key held down does not repeat its press.
            if (e.key.repeat == 0)
                PressKey(e.key.keysym.sym, input);
            break;
        // Mouse events that SDL makes from touches are kept: a tap presses buttons as a click.
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) {
                input.PressPointer(
                    PointToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) {
                input.ReleasePointer(
                    PointToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            }
            break;
        case SDL_MOUSEMOTION:
            input.MovePointer(
                PointToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEWHEEL: {
            float dy = e.wheel.preciseY;
            // A flipped wheel reports its amounts with the opposite sign; turning it back gives
            // the engine one direction whatever the desktop's scroll setting.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
                dy = -dy;
            input.AddScroll(dy);
            break;
        }
        case SDL_FINGERDOWN:
            input.TouchDown(FingerSlot(e.tfinger.fingerId, true),
                            FingerToPixels(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERMOTION: {
            int slot = FingerSlot(e.tfinger.fingerId, false);
            // A finger whose press was not seen has no slot, and its motion is dropped.
            if (slot >= 0)
                input.TouchMove(slot, FingerToPixels(e.tfinger.x, e.tfinger.y));
            break;
        }
        case SDL_FINGERUP: {
            int slot = FingerSlot(e.tfinger.fingerId, false);
            if (slot >= 0)
                input.TouchUp(slot, FingerToPixels(e.tfinger.x, e.tfinger.y));
            // Frees the slot for a later finger; otherwise fingers_ would grow with every new id.
            ReleaseFinger(e.tfinger.fingerId);
            break;
        }
        default:
            break;
    }
    return true;
}

void Window::PressKey(int sym, Engine::Input& input) {
    switch (sym) {
        case SDLK_ESCAPE:
            input.PressKey(Engine::Key::Escape);
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            input.PressKey(Engine::Key::Enter);
            break;
        case SDLK_F11:
            input.PressKey(Engine::Key::F11);
            break;
        default:
            break;
    }
}

void Window::FollowFullscreen(Engine::Screen& screen) {
    // The game's wish (the settings, F11) is shown; a change the desktop made (leaving full
    // screen through the window manager) becomes the game's.
    if (screen.fullscreen != shownFullscreen_) {
        SetFullscreen(screen.fullscreen);
        // Holds the state last agreed on. If the desktop does not grant full screen, a later call
        // finds IsFullscreen() different and sets the game's wish back, rather than asking again
        // each frame.
        shownFullscreen_ = screen.fullscreen;
    } else if (IsFullscreen() != shownFullscreen_) {
        shownFullscreen_ = screen.fullscreen = IsFullscreen();
    }
}

bool Window::PumpEvents(Engine::Input& input, Engine::Screen& screen) {
    if (window_ == nullptr)
        return false;
    // A close request does not stop the loop, so events queued behind it still reach the input.
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        if (!HandleEvent(e, input))
            open = false;
    }
    FollowFullscreen(screen);
    // Resizes, full screen and moves between screens of other densities all show up here.
    const int w = DrawableWidth(), h = DrawableHeight();
    // A size of 0 is not passed on; the screen keeps its last usable size.
    if (w > 0 && h > 0) {
        screen.width = w;
        screen.height = h;
    }
    return open;
}

}  // namespace Render
