#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "render/GlHandle.h"
#include "render/Shader.h"

namespace Render {

// Interface shapes of one frame in draw order, sent as few draw calls as texture changes allow.
// Coordinates are screen pixels, origin top-left; colours are straight (not premultiplied).
class UIBatch {
  public:
    bool Init(std::string& error);
    void Begin();

    void RoundRect(const Engine::Rect& rect, Engine::Color fill, float radius,
                   Engine::Color outline = Engine::Color::Clear(), float outlineWidth = 0);
    // A coverage texture (text) coloured by `color`.
    void Text(const Engine::Rect& rect, GLuint texture, Engine::Color color);
    // A premultiplied colour texture drawn by OpenGL (rows bottom first), tinted by `tint`, its
    // corners rounded by `radius`.
    void Picture(const Engine::Rect& rect, GLuint texture, Engine::Color tint, float radius);
    // A line with round ends, `width` pixels thick.
    void Line(Engine::Vec2 a, Engine::Vec2 b, float width, Engine::Color color);
    void Triangle(Engine::Vec2 a, Engine::Vec2 b, Engine::Vec2 c, Engine::Color color);

    // Shapes added until the matching PopClip show only inside `rect` (and inside every clip
    // pushed before it): a scroll view's content. Shapes wholly outside are left out.
    void PushClip(const Engine::Rect& rect);
    void PopClip();

    // Draws everything added since Begin on the bound target of the given size.
    void Flush(int width, int height);

    int QuadCount() const { return static_cast<int>(vertices_.size() / 4); }
    int LastDrawCalls() const { return lastDrawCalls_; }

  private:
    struct Vertex {
        float x, y, u, v, lx, ly, hx, hy;
        float color[4];
        float color2[4];
        float params[4];  // kind, corner radius, outline width, unused
        float p0[4];
        float p1[4];
    };
    enum Kind { kRoundRect = 0, kText = 1, kPicture = 2, kLine = 3, kTriangle = 4, kKindCount };
    struct Command {
        GLuint texture;
        Kind kind;
        std::uint32_t firstQuad;
        std::uint32_t quadCount;
        int clip;  // index into clips_, or -1
    };
    // One program per kind of shape: a software rasteriser runs every branch of a shader.
    struct Program {
        Shader shader;
        GLint screen = -1;
    };

    // A quad over `box` (grown by a pixel for the soft edge) whose vertices share `proto`.
    void Quad(const Engine::Rect& box, GLuint texture, Kind kind, Vertex proto, bool textured,
              bool flipV = false);
    void EnsureIndices(std::size_t quads);
    void Scissor(int clip, int height);

    std::array<Program, kKindCount> programs_;
    GlVertexArray vao_;
    GlBuffer vbo_, ibo_;
    GlTexture white_;
    std::size_t indexQuads_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<Command> commands_;
    std::vector<Engine::Rect> clips_;  // every clip of the frame, in screen pixels
    std::vector<int> clipStack_;
    std::vector<std::uint32_t> indexScratch_;
    int lastDrawCalls_ = 0;
};

}  // namespace Render
