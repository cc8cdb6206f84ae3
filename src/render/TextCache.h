#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ui/Label.h"
#include "render/GlHandle.h"

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's own name

namespace Render {

// What a label asks to be drawn as. Sizes are pixels; a fit box of 0 means no shrinking.
struct TextRequest {
    std::string_view text;
    int pixelSize = 16;
    bool bold = false;
    int wrapWidth = 0;  // 0: one line per line break
    int fitWidth = 0;
    int fitHeight = 0;
    Engine::TextAlign align = Engine::TextAlign::Center;
};

// A rasterised text: a coverage texture exactly width x height pixels.
struct TextImage {
    GLuint texture = 0;
    int width = 0;
    int height = 0;
    int pixelSize = 0;  // after shrinking to fit
};

// Texts drawn with SDL2_ttf once per (text, size, weight, wrap width, fit box, alignment) and
// kept as textures while they are in use.
class TextCache {
  public:
    TextCache();
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    bool Init(const char* regularPath, const char* boldPath, std::string& error);
    // The texture for the request, drawn now if it is not cached; null for an empty text or one
    // the font cannot draw. `now` (seconds) marks it as used.
    const TextImage* Get(const TextRequest& request, double now);
    // Frees the textures not used for maxIdleSeconds.
    void Evict(double now, double maxIdleSeconds);
    std::size_t Size() const { return entries_.size(); }
    int MissCount() const { return misses_; }

    static constexpr int kMinPixelSize = 6;
    static constexpr int kMaxPixelSize = 1024;

  private:
    struct Key {
        std::string text;
        int pixelSize, wrapWidth, fitWidth, fitHeight;
        bool bold;
        Engine::TextAlign align;
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(const Key& k) const;
        std::size_t operator()(const TextRequest& r) const;
    };
    struct KeyEqual {
        using is_transparent = void;
        bool operator()(const Key& a, const Key& b) const;
        bool operator()(const TextRequest& a, const Key& b) const;
        bool operator()(const Key& a, const TextRequest& b) const { return (*this)(b, a); }
    };
    struct Entry {
        GlTexture texture;
        TextImage image;
        double lastUsed = 0;
    };
    struct FontCloser {
        void operator()(_TTF_Font* font) const;
    };
    using FontPtr = std::unique_ptr<_TTF_Font, FontCloser>;

    bool Rasterise(const TextRequest& request, Entry& entry);
    bool Fits(int width, int height, const TextRequest& request, int pixelSize) const;

    bool ttfStarted_ = false;
    FontPtr regular_, bold_;
    std::unordered_map<Key, Entry, KeyHash, KeyEqual> entries_;
    std::string textScratch_;
    std::vector<std::uint8_t> pixelScratch_;
    int misses_ = 0;
    int maxTextureSize_ = 0;
};

}  // namespace Render
