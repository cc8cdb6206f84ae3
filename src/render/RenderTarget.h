#pragma once
#include "render/GlHandle.h"

namespace Render {

// An offscreen colour + depth target that screenshots read and the window shows. The world is
// drawn multisampled when the driver allows, then resolved into the plain target, on which the
// interface (smoothed by its own shaders) is drawn without the cost of samples.
class RenderTarget {
  public:
    // (Re)creates the buffers for the size; asks for `samples` and falls back to fewer, then to
    // none, when the driver refuses. False only when not even a plain target can be made.
    bool Resize(int width, int height, int samples);
    // Binds the target that the world is drawn on (multisampled if there is one).
    void BindScene() const;
    // Copies the drawn world into the plain target (nothing to do without samples).
    void ResolveScene() const;
    // Binds the plain target, for the interface.
    void BindPlain() const;
    // Copies the plain image to another framebuffer (0: the window's) of the same size.
    void BlitPlainTo(GLuint framebuffer) const;

    GLuint PlainFramebuffer() const { return plainFbo_.Get(); }
    int Width() const { return width_; }
    int Height() const { return height_; }
    int Samples() const { return samples_; }

  private:
    bool BuildPlain(int width, int height, bool withDepth);
    bool BuildMultisampled(int width, int height, int samples);

    GlFramebuffer plainFbo_, msaaFbo_;
    GlTexture plainColor_;
    GlRenderbuffer plainDepth_, msaaColor_, msaaDepth_;
    int width_ = 0, height_ = 0, samples_ = 0, requestedSamples_ = -1;
};

}  // namespace Render
