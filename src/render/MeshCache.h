#pragma once
#include <array>
#include <vector>

#include "engine/MeshRenderer.h"
#include "render/GlHandle.h"
#include "render/PartInstance.h"

namespace Render {

// The unit shapes on the GPU, built once, each drawn many times per call with instanced parts.
class MeshCache {
  public:
    static constexpr int kShapeCount = 5;

    void Init();
    // Draws the shape once per instance; the model program must be in use.
    void DrawInstanced(Engine::Shape shape, const std::vector<PartInstance>& instances);

  private:
    struct ShapeMesh {
        GlVertexArray vao;
        GlBuffer vertices;
        GlBuffer instances;
        GLsizei vertexCount = 0;
    };
    std::array<ShapeMesh, kShapeCount> shapes_;
};

}  // namespace Render
