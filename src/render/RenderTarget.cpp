/*
 * Manages two framebuffers: an optional multisampled one for the world and a plain one backed by a
 * texture. Resize must succeed before the others are used; it tries sample counts downwards and
 * then builds the plain buffer. A frame goes through BindScene, ResolveScene, BindPlain and
 * BlitPlainTo in that order. An empty msaaFbo_ means there are no samples, and then the world is
 * drawn straight on the plain buffer.
 */
#include "render/RenderTarget.h"

#include <algorithm>

namespace Render {

namespace {
bool Complete() {
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

// OpenGL can hold several error flags and returns one per call, so this loops until none is left.
// Otherwise a refused allocation would show up in some later, unrelated check.
void ClearErrors() {
    while (glGetError() != GL_NO_ERROR) {
    }
}
}  // namespace

bool RenderTarget::Resize(int width, int height, int samples) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    // Compares the samples asked for, not those obtained, so a driver that gave 2 for 4 does not
    // cause a rebuild every frame.
    if (width == width_ && height == height_ && samples == requestedSamples_ && plainFbo_) {
        return true;
    }
    requestedSamples_ = samples;
    // Zeroed before building: if that fails, the size matches no later request, which is at least
    // 1 by 1, and the next call tries again.
    width_ = height_ = samples_ = 0;
    msaaFbo_.Reset();
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Halves until a build succeeds: asking for 8 where the driver allows 4 tries 4, then 2, then
    // goes without.
    for (int s = std::min(samples, static_cast<int>(maxSamples)); s > 1 && samples_ == 0; s /= 2) {
        if (BuildMultisampled(width, height, s))
            samples_ = s;
    }
    // The plain target needs a depth buffer of its own only when the world is drawn on it.
    if (!BuildPlain(width, height, samples_ == 0)) {
        msaaFbo_.Reset();
        samples_ = 0;
        return false;
    }
    width_ = width;
    height_ = height;
    return true;
}

bool RenderTarget::BuildPlain(int width, int height, bool withDepth) {
    plainFbo_.Reset(GenFramebuffer());
    plainColor_.Reset(GenTexture());
    plainDepth_.Reset(withDepth ? GenRenderbuffer() : 0);
    glBindTexture(GL_TEXTURE_2D, plainColor_.Get());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, plainFbo_.Get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, plainColor_.Get(),
                           0);
    if (withDepth) {
        glBindRenderbuffer(GL_RENDERBUFFER, plainDepth_.Get());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                  plainDepth_.Get());
    }
    // The status is that of the bound framebuffer, so it is read before unbinding.
    const bool ok = Complete();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    ClearErrors();
    if (!ok)
        plainFbo_.Reset();
    return ok;
}

bool RenderTarget::BuildMultisampled(int width, int height, int samples) {
    msaaFbo_.Reset(GenFramebuffer());
    msaaColor_.Reset(GenRenderbuffer());
    msaaDepth_.Reset(GenRenderbuffer());
    glBindRenderbuffer(GL_RENDERBUFFER, msaaColor_.Get());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, msaaDepth_.Get());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, msaaFbo_.Get());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                              msaaColor_.Get());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                              msaaDepth_.Get());
    const bool ok = Complete();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    ClearErrors();
    // Dropping the framebuffer is what tells BindScene and ResolveScene to use the plain one.
    if (!ok)
        msaaFbo_.Reset();
    return ok;
}

void RenderTarget::BindScene() const {
    glBindFramebuffer(GL_FRAMEBUFFER, msaaFbo_ ? msaaFbo_.Get() : plainFbo_.Get());
    glViewport(0, 0, width_, height_);
}

void RenderTarget::ResolveScene() const {
    if (!msaaFbo_)
        return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, msaaFbo_.Get());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, plainFbo_.Get());
    // Source and destination rectangles are equal, as a multisample resolve requires. Depth is
    // left behind, since the interface drawn next does not need it.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

void RenderTarget::BindPlain() const {
    glBindFramebuffer(GL_FRAMEBUFFER, plainFbo_.Get());
    glViewport(0, 0, width_, height_);
}

void RenderTarget::BlitPlainTo(GLuint framebuffer) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, plainFbo_.Get());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    // Binds the destination for both reading and drawing, so the plain buffer is no longer the
    // read source afterwards.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

}  // namespace Render
