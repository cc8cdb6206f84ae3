/*
 * Paints a small icon into an SDL surface by arithmetic, with no image to load. Make takes a grid
 * of samples inside each pixel, asks Shade for the colour at each, and averages them into smooth
 * edges. The SurfacePtr it returns owns the surface and frees it through SDL.
 */
#include "render/WindowIcon.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Render {

namespace {
struct Rgba {
    float r, g, b, a;
};

// Coverage of the icon's shapes at a point of the unit square, topmost shape last.
Rgba Shade(float x, float y) {
    Rgba out{0, 0, 0, 0};
    // Replaces the colour instead of blending, which suffices because every shape is opaque; the
    // order of the calls decides what lies on top.
    auto over = [&](bool inside, Rgba c) {
        if (inside)
            out = c;
    };
    // Rounded square of #6195FF.
    const float r = 0.2f;
    // Distance past the inner square, 0 inside it. At (0.1, 0.1) both are 0.1, and 0.02 is within
    // r * r = 0.04.
    const float qx = std::max(std::fabs(x - 0.5f) - (0.5f - r), 0.0f);
    const float qy = std::max(std::fabs(y - 0.5f) - (0.5f - r), 0.0f);
    over(qx * qx + qy * qy <= r * r, {97 / 255.f, 149 / 255.f, 1, 1});
    // Roof: a triangle from (0.18, 0.48) to (0.82, 0.48) with its top at (0.5, 0.18).
    const float roofTop = 0.18f, roofBase = 0.48f;
    // Runs from 0 at the top to 1 at the base: y = 0.33 gives 0.5 and a half width of 0.16.
    const float t = (y - roofTop) / (roofBase - roofTop);
    over(t >= 0 && t <= 1 && std::fabs(x - 0.5f) <= 0.32f * t, {0.93f, 0.36f, 0.33f, 1});
    // Walls, door and window.
    over(x >= 0.26f && x <= 0.74f && y >= 0.47f && y <= 0.82f, {1, 1, 1, 1});
    over(x >= 0.44f && x <= 0.56f && y >= 0.60f && y <= 0.82f, {97 / 255.f, 149 / 255.f, 1, 1});
    over(x >= 0.60f && x <= 0.69f && y >= 0.55f && y <= 0.64f, {1, 0.83f, 0.35f, 1});
    return out;
}
}  // namespace

void SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

SurfacePtr WindowIcon::Make() {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32));
    // Null when SDL cannot create the surface; callers must check.
    if (!surface)
        return surface;
    constexpr int kGrid = 4;  // samples per axis, for smooth edges
    auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
    for (int py = 0; py < kSize; ++py) {
        for (int px = 0; px < kSize; ++px) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kGrid; ++sy) {
                for (int sx = 0; sx < kGrid; ++sx) {
                    Rgba c = Shade((px + (sx + 0.5f) / kGrid) / kSize,
                                   (py + (sy + 0.5f) / kGrid) / kSize);
                    r += c.r * c.a, g += c.g * c.a, b += c.b * c.a, a += c.a;
                }
            }
            // Rows are pitch bytes apart, which may be more than kSize * 4.
            std::uint8_t* p = pixels + static_cast<std::ptrdiff_t>(py) * surface->pitch +
                              static_cast<std::ptrdiff_t>(px) * 4;
            const float n = kGrid * kGrid;
            // Colour is divided by the covered samples only, so edges do not darken: 8 of 16
            // covered keeps the full colour with alpha 127.
            p[0] = static_cast<std::uint8_t>(a > 0 ? r / a * 255 : 0);
            p[1] = static_cast<std::uint8_t>(a > 0 ? g / a * 255 : 0);
            p[2] = static_cast<std::uint8_t>(a > 0 ? b / a * 255 : 0);
            p[3] = static_cast<std::uint8_t>(a / n * 255);
        }
    }
    return surface;
}

}  // namespace Render
