#pragma once
#include <map>
#include <string>

#include "engine/PictureLibrary.h"
#include "render/GlHandle.h"
#include "render/InstanceLists.h"
#include "render/RenderTarget.h"

namespace Render {

class SceneRenderer;

// Thumbnails of model pictures: each rendered once into a texture (three-quarter view, lit like
// the world), kept by picture id until the library changes or a larger one is needed.
class PictureCache {
  public:
    explicit PictureCache(SceneRenderer& scene) : scene_(scene) {}

    // A premultiplied RGBA texture of the picture's model, at least `pixels` square (within
    // limits). Rendering changes the bound framebuffer: call it before drawing the frame.
    GLuint ModelTexture(const std::string& id, const Engine::Picture& picture, int pixels,
                        int libraryVersion);
    std::size_t Size() const { return entries_.size(); }

    static constexpr int kMinSize = 64;
    static constexpr int kMaxSize = 512;

  private:
    struct Entry {
        GlTexture texture;
        int size = 0;
        int version = -1;
    };
    void Render(const Engine::Picture& picture, Entry& entry, int size);

    SceneRenderer& scene_;
    RenderTarget target_;
    InstanceLists lists_;
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace Render
