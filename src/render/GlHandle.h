#pragma once
#include <epoxy/gl.h>

#include <utility>

namespace Render {

// Owns one OpenGL object name; deletes it with the context that made it, if that context is
// still current (a renderer that outlives its window must not call into a dead context).
template <void (*Delete)(GLuint)>
class GlHandle {
  public:
    GlHandle() = default;
    explicit GlHandle(GLuint id) : id_(id) {}
    ~GlHandle() { Reset(); }
    GlHandle(const GlHandle&) = delete;
    GlHandle& operator=(const GlHandle&) = delete;
    GlHandle(GlHandle&& o) noexcept : id_(std::exchange(o.id_, 0)) {}
    GlHandle& operator=(GlHandle&& o) noexcept {
        if (this != &o) {
            Reset();
            id_ = std::exchange(o.id_, 0);
        }
        return *this;
    }

    GLuint Get() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    void Reset(GLuint id = 0) {
        if (id_ != 0 && ContextIsCurrent())
            Delete(id_);
        id_ = id;
    }

  private:
    static bool ContextIsCurrent();
    GLuint id_ = 0;
};

namespace GlDelete {
void Buffer(GLuint id);
void VertexArray(GLuint id);
void Texture(GLuint id);
void Framebuffer(GLuint id);
void Renderbuffer(GLuint id);
void Program(GLuint id);
bool ContextIsCurrent();
}  // namespace GlDelete

template <void (*Delete)(GLuint)>
bool GlHandle<Delete>::ContextIsCurrent() {
    return GlDelete::ContextIsCurrent();
}

using GlBuffer = GlHandle<GlDelete::Buffer>;
using GlVertexArray = GlHandle<GlDelete::VertexArray>;
using GlTexture = GlHandle<GlDelete::Texture>;
using GlFramebuffer = GlHandle<GlDelete::Framebuffer>;
using GlRenderbuffer = GlHandle<GlDelete::Renderbuffer>;
using GlProgram = GlHandle<GlDelete::Program>;

// Fresh names, one call each.
GLuint GenBuffer();
GLuint GenVertexArray();
GLuint GenTexture();
GLuint GenFramebuffer();
GLuint GenRenderbuffer();

}  // namespace Render
