/*
 * Draws text with SDL_ttf and keeps each result as a one-channel GL texture, so a repeated text
 * costs only a lookup. Init opens the two fonts and must succeed before Get is of use. Get looks a
 * request up by all its fields and, on a miss, has Rasterise draw it, shrink it to the asked box
 * and upload it. Evict drops entries that Get has not touched for a while. The fonts and scratch
 * buffers are shared by all requests, so calls must not overlap.
 */
#include "render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <functional>

namespace Render {

namespace {
std::size_t Combine(std::size_t seed, std::size_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

// Keys and requests both hash through here, in the same field order, so a request finds its stored
// key without building a std::string first.
std::size_t HashFields(std::string_view text, int px, int wrap, int fitW, int fitH, bool bold,
                       Engine::TextAlign align) {
    std::size_t h = std::hash<std::string_view>{}(text);
    for (int v : {px, wrap, fitW, fitH, bold ? 1 : 0, static_cast<int>(align)}) {
        h = Combine(h, static_cast<std::size_t>(v));
    }
    return h;
}

// Center leaves the switch to reach the final return, which also covers values outside the enum.
int WrappedAlign(Engine::TextAlign align) {
    switch (align) {
        case Engine::TextAlign::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case Engine::TextAlign::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        case Engine::TextAlign::Center:
            break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

struct TextSurfaceCloser {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using TextSurface = std::unique_ptr<SDL_Surface, TextSurfaceCloser>;
}  // namespace

void TextCache::FontCloser::operator()(_TTF_Font* font) const {
    TTF_CloseFont(font);
}

std::size_t TextCache::KeyHash::operator()(const Key& k) const {
    return HashFields(k.text, k.pixelSize, k.wrapWidth, k.fitWidth, k.fitHeight, k.bold, k.align);
}

std::size_t TextCache::KeyHash::operator()(const TextRequest& r) const {
    return HashFields(r.text, r.pixelSize, r.wrapWidth, r.fitWidth, r.fitHeight, r.bold, r.align);
}

bool TextCache::KeyEqual::operator()(const Key& a, const Key& b) const {
    return a.pixelSize == b.pixelSize && a.wrapWidth == b.wrapWidth && a.fitWidth == b.fitWidth &&
           a.fitHeight == b.fitHeight && a.bold == b.bold && a.align == b.align && a.text == b.text;
}

// Must compare the same fields as the Key overload. A field that changes the picture but is
// missing here would make two different texts share one image.
bool TextCache::KeyEqual::operator()(const TextRequest& a, const Key& b) const {
    return a.pixelSize == b.pixelSize && a.wrapWidth == b.wrapWidth && a.fitWidth == b.fitWidth &&
           a.fitHeight == b.fitHeight && a.bold == b.bold && a.align == b.align && a.text == b.text;
}

TextCache::TextCache() = default;

// Members are destroyed only after this body, so the fonts are closed by hand: TTF_CloseFont has
// to run before TTF_Quit.
TextCache::~TextCache() {
    entries_.clear();
    regular_.reset();
    bold_.reset();
    if (ttfStarted_)
        TTF_Quit();
}

bool TextCache::Init(const char* regularPath, const char* boldPath, std::string& error) {
    // TTF_Init counts its calls, so a repeated Init skips it to stay matched with the single
    // TTF_Quit.
    if (!ttfStarted_) {
        if (TTF_Init() != 0) {
            error = std::string("the font library does not start: ") + TTF_GetError();
            return false;
        }
        ttfStarted_ = true;
    }
    for (auto [path, font] : {std::pair{regularPath, &regular_}, std::pair{boldPath, &bold_}}) {
        // The 32 is only a starting size; Rasterise sets the size before each drawing.
        font->reset(TTF_OpenFont(path, 32));
        if (!*font) {
            error =
                std::string("the interface font ") + path + " cannot be opened: " + TTF_GetError();
            return false;
        }
        TTF_SetFontHinting(font->get(), TTF_HINTING_LIGHT);
    }
    return true;
}

const TextImage* TextCache::Get(const TextRequest& request, double now) {
    if (request.text.empty() || request.pixelSize <= 0)
        return nullptr;
    // Sizes above the limit are looked up as the limit itself, so they share one entry. The second
    // call cannot recurse again.
    if (request.pixelSize > kMaxPixelSize) {
        TextRequest clamped = request;
        clamped.pixelSize = kMaxPixelSize;
        return Get(clamped, now);
    }
    auto it = entries_.find(request);
    if (it == entries_.end()) {
        ++misses_;
        // A text the font cannot draw is remembered too, so it is not tried again every frame.
        Entry entry;
        if (!Rasterise(request, entry))
            entry.image = {};
        Key key{std::string(request.text), request.pixelSize, request.wrapWidth, request.fitWidth,
                request.fitHeight,         request.bold,      request.align};
        it = entries_.emplace(std::move(key), std::move(entry)).first;
    }
    // Failed entries are refreshed too, so they stay remembered while the text is still asked for.
    it->second.lastUsed = now;
    // The pointer leads into the stored entry and must not be used once Evict has dropped it.
    return it->second.image.texture != 0 ? &it->second.image : nullptr;
}

void TextCache::Evict(double now, double maxIdleSeconds) {
    // now must come from the same clock as in Get. With a limit of 5, an entry used at 10 survives
    // at 15 and goes just after.
    std::erase_if(entries_,
                  [&](const auto& kv) { return now - kv.second.lastUsed > maxIdleSeconds; });
}

bool TextCache::Fits(int width, int height, const TextRequest& request, int pixelSize) const {
    if (request.fitWidth <= 0 && request.fitHeight <= 0)
        return true;
    // The line height includes leading under the descenders; a little of it may overhang.
    const bool wide = request.fitWidth > 0 && width > request.fitWidth + 1;
    // At size 20 and fitHeight 24 the limit is 24 + 3, so a height of 27 fits and 28 does not. A
    // limit of 0 or less leaves that direction free.
    const bool tall = request.fitHeight > 0 &&
                      static_cast<float>(height) > static_cast<float>(request.fitHeight) +
                                                       0.15f * static_cast<float>(pixelSize);
    return !wide && !tall;
}

bool TextCache::Rasterise(const TextRequest& request, Entry& entry) {
    TTF_Font* font = request.bold ? bold_.get() : regular_.get();
    if (font == nullptr)
        return false;
    // A string_view need not end in a zero byte, which SDL_ttf needs; the scratch string adds it
    // and reuses its storage.
    textScratch_.assign(request.text);
    // Alignment is kept in the font, so it is set each time or the previous request's would
    // remain.
    TTF_SetFontWrappedAlign(font, WrappedAlign(request.align));
    const SDL_Color white{255, 255, 255, 255};
    // A negative width would become a huge unsigned one. With 0, SDL_ttf breaks lines only at
    // newlines.
    const auto wrap = static_cast<Uint32>(std::max(request.wrapWidth, 0));
    auto render = [&](int px) {
        TTF_SetFontSize(font, px);
        return TextSurface(TTF_RenderUTF8_Blended_Wrapped(font, textScratch_.c_str(), white, wrap));
    };

    int px = request.pixelSize;
    TextSurface surface = render(px);
    if (surface && !Fits(surface->w, surface->h, request, px)) {
        // Largest size that fits, down to the smallest readable one: a text shrinks, never cut.
        int lo = std::min(kMinPixelSize, px), hi = px - 1;
        TextSurface best;
        int bestPx = lo;
        // Binary search, resting on larger sizes taking more room. From 10 to 39 the first trial
        // is 24: if it fits, 25 to 39 is searched next, otherwise 10 to 23.
        while (lo <= hi) {
            int mid = (lo + hi) / 2;
            TextSurface trial = render(mid);
            if (trial && Fits(trial->w, trial->h, request, mid)) {
                best = std::move(trial);
                bestPx = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        // Nothing fitted, or the asked size was already at the minimum and the loop never ran. The
        // text is then drawn at the smallest size even if it overflows.
        if (!best) {
            bestPx = std::min(kMinPixelSize, request.pixelSize);
            best = render(bestPx);
        }
        surface = std::move(best);
        px = bestPx;
    }
    if (maxTextureSize_ == 0)
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize_);
    if (!surface || surface->w <= 0 || surface->h <= 0 || surface->w > maxTextureSize_ ||
        surface->h > maxTextureSize_) {
        return false;
    }

    // Blended text is white with the glyph coverage in alpha: keep the coverage only.
    SDL_Surface* s = surface.get();
    // The loop below reads each pixel as one Uint32.
    if (s->format->BytesPerPixel != 4)
        return false;
    if (SDL_MUSTLOCK(s))
        SDL_LockSurface(s);
    const int w = s->w, h = s->h;
    pixelScratch_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    const Uint32 amask = s->format->Amask;
    const Uint8 ashift = s->format->Ashift;
    for (int y = 0; y < h; ++y) {
        // pitch counts bytes and may include padding, so the row is found through a byte pointer.
        // The output rows are packed, w bytes each.
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
        std::uint8_t* out =
            pixelScratch_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
        // With a mask of 0xFF000000 and a shift of 24, pixel 0x80FFFFFF gives coverage 128.
        for (int x = 0; x < w; ++x)
            out[x] = static_cast<std::uint8_t>((row[x] & amask) >> ashift);
    }
    if (SDL_MUSTLOCK(s))
        SDL_UnlockSurface(s);

    entry.texture.Reset(GenTexture());
    glBindTexture(GL_TEXTURE_2D, entry.texture.Get());
    // At the default alignment of 4, GL would step 8 bytes for a row 5 wide and skew the picture.
    // The default is put back after the upload.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, w, h, 0, GL_RED, GL_UNSIGNED_BYTE, pixelScratch_.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    // px is the size really drawn, which may be smaller than the one asked for.
    entry.image = {entry.texture.Get(), w, h, px};
    return true;
}

}  // namespace Render
