#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Scene;
class UISystem;
}  // namespace Engine

namespace Render {

// Figures of the last drawn frame, for measuring and tests.
struct FrameStats {
    int partInstances = 0;   // 3D parts drawn
    int interfaceQuads = 0;  // interface shapes drawn
    int interfaceDrawCalls = 0;
    int cachedTexts = 0;
    int textMisses = 0;  // texts rasterised since start
    int cachedThumbnails = 0;
    int samples = 0;  // multisampling of the frame's target, 0 for none
    // CPU time spent gathering the frame (scene parts, interface shapes, cache look-ups) before
    // anything is sent to OpenGL; the rest of a frame's cost is the driver's.
    double gatherMs = 0;
};

// Draws what the engine holds: the active camera's view of the scene's models, then the
// interface on top. Needs the window's OpenGL context current from Init until it is destroyed;
// destroy it before the window.
class Renderer {
  public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Compiles the programs, builds the shapes and opens the interface fonts.
    bool Init(std::string& error);
    // Whether the context draws on the processor (Mesa's llvmpipe or softpipe, SwiftShader):
    // every pixel then costs CPU time, and a window should draw fewer and cheaper frames.
    bool IsSoftwareRasteriser() const;
    // One frame of `width` x `height` pixels (the window's drawable size), shown by the window's
    // next Present.
    void DrawFrame(const Engine::Scene& scene, const Engine::UISystem& ui, int width, int height);
    // Writes the last frame as a PNG; false when no frame of that size was drawn or the file
    // cannot be written.
    bool SaveScreenshot(const std::string& pngPath, int width, int height);
    // The last frame's pixels, RGBA rows top first; false before the first frame.
    bool ReadFrame(std::vector<std::uint8_t>& rgba, int& width, int& height);

    // Multisampling of the frame's target (default 4; 0 for none). The driver may give fewer.
    void SetSamples(int samples);
    const FrameStats& LastFrameStats() const;

  private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace Render
