#pragma once
#include <memory>

struct SDL_Surface;

namespace Render {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The game's window icon, drawn in code: a white house with a red roof on the game's blue.
class WindowIcon {
  public:
    static constexpr int kSize = 64;
    static SurfacePtr Make();
};

}  // namespace Render
