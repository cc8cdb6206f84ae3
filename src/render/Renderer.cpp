/*
 * Runs a whole frame: it collects the scene's parts and labels, gathers the interface into a
 * batch, draws both into an offscreen target and copies that to the window. Init must succeed
 * before DrawFrame. The offscreen target outlives the frame, which lets ReadFrame and
 * SaveScreenshot fetch the pixels later without drawing again. All working data sits in State and
 * is reused between frames.
 */
#include "render/Renderer.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include "BuildConfig.h"
#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/ui/UISystem.h"
#include "render/GlHandle.h"
#include "render/PictureCache.h"
#include "render/PngWriter.h"
#include "render/RenderTarget.h"
#include "render/SceneRenderer.h"
#include "render/TextCache.h"
#include "render/UIBatch.h"
#include "render/UIRenderer.h"

namespace Render {

namespace {
// Clear colour with no camera in the scene: a calm afternoon sky.
constexpr Engine::Color kSky = Engine::Color::Rgb(160, 205, 235);
constexpr double kTextIdleSeconds = 5;
constexpr double kEvictEverySeconds = 1;
// A text that changes every frame (a running counter) would otherwise pile up for seconds.
constexpr std::size_t kMaxCachedTexts = 1024;

// Counts from the first call, on a steady clock that does not jump when the system time is
// changed.
double Seconds() {
    using Clock = std::chrono::steady_clock;
    static const Clock::time_point start = Clock::now();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Searches for a part of the name, because drivers add details such as versions around it. A null
// name, which glGetString returns on an error, counts as hardware.
bool NamesSoftwareRasteriser(const GLubyte* rendererName) {
    if (rendererName == nullptr)
        return false;
    const std::string name = reinterpret_cast<const char*>(rendererName);
    for (const char* software : {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"}) {
        if (name.find(software) != std::string::npos)
            return true;
    }
    return false;
}

}  // namespace

// Members are built in the order declared, and some take references to earlier ones: pictures
// needs scene, and ui needs batch, text and pictures. Keep that order when adding or moving
// members.
struct Renderer::State {
    SceneRenderer scene;
    InstanceLists parts;
    std::vector<WorldLabelAnchor> labels;
    UIBatch batch;
    TextCache text;
    PictureCache pictures{scene};
    UIRenderer ui{batch, text, pictures};
    RenderTarget target;
    int samples = 4;
    bool software = false;
    bool hasFrame = false;
    double lastEvict = 0;
    FrameStats stats;
    std::vector<std::uint8_t> readScratch;
};

Renderer::Renderer() : state_(std::make_unique<State>()) {}

// Defined here, where State is complete, because unique_ptr needs the full type to delete it.
Renderer::~Renderer() = default;

// Stops at the first step that fails, with the reason in error.
bool Renderer::Init(std::string& error) {
    if (!state_->scene.Init(error))
        return false;
    if (!state_->batch.Init(error))
        return false;
    if (!state_->text.Init(BuildConfig::kFontPath, BuildConfig::kFontBoldPath, error))
        return false;
    state_->software = NamesSoftwareRasteriser(glGetString(GL_RENDERER));
    return true;
}

bool Renderer::IsSoftwareRasteriser() const {
    return state_->software;
}

void Renderer::SetSamples(int samples) {
    // Takes effect at the next DrawFrame, whose Resize sees another count and rebuilds the
    // buffers. Negative values become 0.
    state_->samples = std::max(samples, 0);
}

const FrameStats& Renderer::LastFrameStats() const {
    return state_->stats;
}

void Renderer::DrawFrame(const Engine::Scene& scene, const Engine::UISystem& ui, int width,
                         int height) {
    State& s = *state_;
    // A window can report a zero size, for instance when minimised; at least one pixel keeps the
    // aspect ratio and the buffers valid.
    width = std::max(width, 1);
    height = std::max(height, 1);
    const double now = Seconds();
    if (now - s.lastEvict >= kEvictEverySeconds) {
        s.text.Evict(now, kTextIdleSeconds);
        s.lastEvict = now;
    }
    const Engine::Camera* camera = SceneRenderer::FindCamera(scene);
    ViewSetup view;
    // Cleared here as well as in Collect, since without a camera Collect is not called and the
    // last frame's parts and labels would remain.
    s.parts.Clear();
    s.labels.clear();
    if (camera != nullptr) {
        view = SceneRenderer::CameraView(*camera, width, height);
        s.scene.Collect(scene, s.parts, s.labels);
    }
    // The interface is gathered before the frame's target is bound: the thumbnails it needs are
    // rendered on the way.
    s.batch.Begin();
    s.ui.AddWorldLabels(s.labels, view, ui, width, height, now);
    s.ui.Build(ui, now);

    if (s.text.Size() > kMaxCachedTexts)
        s.text.Evict(now, 0);  // keeps only what this frame draws
    const double gathered = Seconds();

    // On failure nothing is drawn, and the statistics keep the values of the last completed frame.
    if (!s.target.Resize(width, height, s.samples))
        return;
    const Engine::Color bg = camera != nullptr ? camera->background : kSky;
    glClearColor(bg.r, bg.g, bg.b, 1);
    // The world needs colour and depth cleared on its own buffer and is resolved before the
    // interface goes on top. Without a camera nothing uses depth, so clearing the plain colour is
    // enough.
    if (camera != nullptr) {
        s.target.BindScene();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        s.scene.Submit(s.parts, view);
        s.target.ResolveScene();
        s.target.BindPlain();
    } else {
        s.target.BindPlain();
        glClear(GL_COLOR_BUFFER_BIT);
    }
    s.batch.Flush(width, height);
    s.target.BlitPlainTo(0);
    s.hasFrame = true;

    s.stats.partInstances = s.parts.PartCount();
    s.stats.interfaceQuads = s.batch.QuadCount();
    s.stats.interfaceDrawCalls = s.batch.LastDrawCalls();
    s.stats.cachedTexts = static_cast<int>(s.text.Size());
    s.stats.textMisses = s.text.MissCount();
    s.stats.cachedThumbnails = static_cast<int>(s.pictures.Size());
    s.stats.samples = s.target.Samples();
    s.stats.gatherMs = (gathered - now) * 1000.0;
}

bool Renderer::ReadFrame(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    State& s = *state_;
    if (!s.hasFrame)
        return false;
    width = s.target.Width();
    height = s.target.Height();
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    s.readScratch.resize(row * static_cast<std::size_t>(height));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.target.PlainFramebuffer());
    // Rows are packed without padding while reading; OpenGL's default of 4 is put back afterwards.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, s.readScratch.data());
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // OpenGL's rows start at the bottom; images start at the top.
    rgba.resize(s.readScratch.size());
    // Copies rows in reverse: with a height of 3, row 0 comes from row 2 and row 1 stays in the
    // middle.
    for (int y = 0; y < height; ++y) {
        std::memcpy(rgba.data() + static_cast<std::size_t>(y) * row,
                    s.readScratch.data() + static_cast<std::size_t>(height - 1 - y) * row, row);
    }
    // The frame is opaque whatever the interface's alpha left in the target.
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        rgba[i] = 255;
    return true;
}

bool Renderer::SaveScreenshot(const std::string& pngPath, int width, int height) {
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    // Compares with the size of the stored frame, so a request for any other size fails instead of
    // being scaled.
    if (!ReadFrame(rgba, w, h) || w != width || h != height)
        return false;
    return PngWriter::Write(pngPath, w, h, rgba);
}

}  // namespace Render
