/*
 * Collects quads on the CPU and draws them in the order they were added, with one shader program
 * per kind of shape. Init needs a current GL context and must succeed before the first Flush; a
 * frame is then Begin, the shape and clip calls, and Flush. Each shape call packs its parameters
 * into a prototype vertex for Quad, which appends four vertices and extends the last command or
 * starts another. Flush uploads the vertices once and issues one indexed draw per command.
 * Commands name clips by index, so the clip list keeps popped rects until the next Begin.
 */
#include "render/UIBatch.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "render/ShaderSources.h"

namespace Render {

namespace {
constexpr float kEdge = 1.0f;  // pixels of soft edge outside a shape

void Copy(const Engine::Color& c, float out[4]) {
    out[0] = c.r, out[1] = c.g, out[2] = c.b, out[3] = c.a;
}

// Records into the currently bound vertex array and reads from the buffer bound to
// GL_ARRAY_BUFFER, so both must be bound first. The offset is in bytes, passed as a pointer
// because GL's signature asks for one.
void Attribute(GLuint location, int components, std::size_t offset, std::size_t stride) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}
}  // namespace

// Stops at the first program that fails to build, before any buffer or texture is created.
bool UIBatch::Init(std::string& error) {
    for (int kind = 0; kind < kKindCount; ++kind) {
        Program& program = programs_[static_cast<std::size_t>(kind)];
        const std::string name = "interface (kind " + std::to_string(kind) + ")";
        const std::string fragment = ShaderSources::UIFragment(kind);
        if (!program.shader.Build(name.c_str(), ShaderSources::kUIVertex, fragment.c_str(), error))
            return false;
        program.screen = program.shader.Uniform("uScreen");
        program.shader.Use();
        // A sampler's unit is stored in the program, so setting it once is enough. Unit 0 must
        // match the glActiveTexture call in Flush.
        glUniform1i(program.shader.Uniform("uTexture"), 0);
    }

    vao_.Reset(GenVertexArray());
    vbo_.Reset(GenBuffer());
    ibo_.Reset(GenBuffer());
    glBindVertexArray(vao_.Get());
    glBindBuffer(GL_ARRAY_BUFFER, vbo_.Get());
    const std::size_t s = sizeof(Vertex);
    // Locations must agree with the inputs of kUIVertex. Each attribute is read from its first
    // member onward, so pairs such as x, y and lx, ly must stay adjacent in Vertex.
    Attribute(0, 2, offsetof(Vertex, x), s);
    Attribute(1, 2, offsetof(Vertex, u), s);
    Attribute(2, 2, offsetof(Vertex, lx), s);
    Attribute(3, 2, offsetof(Vertex, hx), s);
    Attribute(4, 4, offsetof(Vertex, color), s);
    Attribute(5, 4, offsetof(Vertex, color2), s);
    Attribute(6, 4, offsetof(Vertex, params), s);
    Attribute(7, 4, offsetof(Vertex, p0), s);
    Attribute(8, 4, offsetof(Vertex, p1), s);
    // The index buffer binding is part of the vertex array's state, so it has to happen while vao_
    // is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_.Get());
    glBindVertexArray(0);

    white_.Reset(GenTexture());
    const std::uint8_t pixel[4] = {255, 255, 255, 255};
    glBindTexture(GL_TEXTURE_2D, white_.Get());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    // The default minifying filter expects mipmaps; with level 0 alone the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
    EnsureIndices(256);
    return true;
}

void UIBatch::Begin() {
    vertices_.clear();
    commands_.clear();
    clips_.clear();
    clipStack_.clear();
}

// Each stored clip is already cut by the ones around it, so Quad and Scissor need only the top
// one. Pushing x 50 to 150 inside x 0 to 100 stores 50 to 100.
void UIBatch::PushClip(const Engine::Rect& rect) {
    Engine::Rect clip = rect;
    if (!clipStack_.empty())
        clip = clip.Intersect(clips_[static_cast<std::size_t>(clipStack_.back())]);
    clips_.push_back(clip);
    clipStack_.push_back(static_cast<int>(clips_.size() - 1));
}

// Drops only the index: commands already recorded still refer to the rect in clips_. A pop on an
// empty stack does nothing.
void UIBatch::PopClip() {
    if (!clipStack_.empty())
        clipStack_.pop_back();
}

// Adds nothing for an empty box or one wholly outside the current clip. The prototype is taken by
// value because the half size is filled in here.
void UIBatch::Quad(const Engine::Rect& box, GLuint texture, Kind kind, Vertex proto, bool textured,
                   bool flipV) {
    if (box.w <= 0 || box.h <= 0)
        return;
    const int clip = clipStack_.empty() ? -1 : clipStack_.back();
    if (clip >= 0) {
        const Engine::Rect shown = box.Intersect(clips_[static_cast<std::size_t>(clip)]);
        if (shown.w <= 0 || shown.h <= 0)
            return;
    }
    const GLuint tex = texture != 0 ? texture : white_.Get();
    const auto quadIndex = static_cast<std::uint32_t>(vertices_.size() / 4);
    // Only the last command may grow. Joining an earlier one would save a call but change what
    // covers what: text, box and the same text again must stay three commands.
    if (commands_.empty() || commands_.back().texture != tex || commands_.back().kind != kind ||
        commands_.back().clip != clip) {
        commands_.push_back({tex, kind, quadIndex, 0, clip});
    }
    ++commands_.back().quadCount;

    // Textured quads sit exactly on their pixels (crisp text); shapes get room for a soft edge.
    const float grow = textured ? 0.0f : kEdge;
    // For an untextured box at x 10 with width 20, the quad spans 9 to 31 and lx runs from -11 to
    // 11, while hx stays 10. The shader can thus tell the edge pixel from the shape itself.
    const float x0 = box.x - grow, y0 = box.y - grow;
    const float x1 = box.x + box.w + grow, y1 = box.y + box.h + grow;
    const float cx = box.x + box.w * 0.5f, cy = box.y + box.h * 0.5f;
    proto.hx = box.w * 0.5f;
    proto.hy = box.h * 0.5f;
    const float xs[4] = {x0, x1, x1, x0}, ys[4] = {y0, y0, y1, y1};
    const float us[4] = {0, 1, 1, 0}, vs[4] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i) {
        Vertex& v = vertices_.emplace_back(proto);
        v.x = xs[i];
        v.y = ys[i];
        v.u = us[i];
        v.v = flipV ? 1 - vs[i] : vs[i];
        v.lx = xs[i] - cx;
        v.ly = ys[i] - cy;
    }
}

void UIBatch::RoundRect(const Engine::Rect& rect, Engine::Color fill, float radius,
                        Engine::Color outline, float outlineWidth) {
    if (fill.a <= 0 && (outline.a <= 0 || outlineWidth <= 0))
        return;
    Vertex v{};
    Copy(fill, v.color);
    Copy(outline, v.color2);
    v.params[0] = kRoundRect;
    v.params[1] = std::max(radius, 0.0f);
    // A transparent outline is given no width, whatever the caller asked for.
    v.params[2] = outline.a > 0 ? std::max(outlineWidth, 0.0f) : 0.0f;
    Quad(rect, 0, kRoundRect, v, false);
}

void UIBatch::Text(const Engine::Rect& rect, GLuint texture, Engine::Color color) {
    if (color.a <= 0)
        return;
    Vertex v{};
    Copy(color, v.color);
    v.params[0] = kText;
    Quad(rect, texture, kText, v, true);
}

void UIBatch::Picture(const Engine::Rect& rect, GLuint texture, Engine::Color tint, float radius) {
    if (tint.a <= 0)
        return;
    Vertex v{};
    Copy(tint, v.color);
    v.params[0] = kPicture;
    v.params[1] = std::max(radius, 0.0f);
    // The last flag flips v, because row 0 of these textures is the bottom one.
    Quad(rect, texture, kPicture, v, true, true);
}

void UIBatch::Line(Engine::Vec2 a, Engine::Vec2 b, float width, Engine::Color color) {
    if (color.a <= 0 || width <= 0)
        return;
    const float r = width * 0.5f;
    // The box is widened by the radius on each side to hold the round ends. From (0, 0) to (10, 0)
    // at width 4 it starts at (-2, -2) and measures 14 x 4; its centre is (5, 0), so p0 becomes
    // -5, 0, 5, 0.
    Engine::Rect box{std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::fabs(a.x - b.x) + width,
                     std::fabs(a.y - b.y) + width};
    const Engine::Vec2 c = box.Center();
    Vertex v{};
    Copy(color, v.color);
    v.params[0] = kLine;
    v.p0[0] = a.x - c.x, v.p0[1] = a.y - c.y, v.p0[2] = b.x - c.x, v.p0[3] = b.y - c.y;
    v.p1[0] = r;
    Quad(box, 0, kLine, v, false);
}

void UIBatch::Triangle(Engine::Vec2 a, Engine::Vec2 b, Engine::Vec2 c, Engine::Color color) {
    if (color.a <= 0)
        return;
    const float x0 = std::min({a.x, b.x, c.x}), x1 = std::max({a.x, b.x, c.x});
    const float y0 = std::min({a.y, b.y, c.y}), y1 = std::max({a.y, b.y, c.y});
    // A flat triangle still gets a quad one pixel thick, so thin slivers stay visible.
    Engine::Rect box{x0, y0, std::max(x1 - x0, 1.0f), std::max(y1 - y0, 1.0f)};
    // Corners are stored relative to the centre of the final box, the same origin Quad uses for lx
    // and ly.
    const Engine::Vec2 m = box.Center();
    Vertex v{};
    Copy(color, v.color);
    v.params[0] = kTriangle;
    v.p0[0] = a.x - m.x, v.p0[1] = a.y - m.y, v.p0[2] = b.x - m.x, v.p0[3] = b.y - m.y;
    v.p1[0] = c.x - m.x, v.p1[1] = c.y - m.y;
    Quad(box, 0, kTriangle, v, false);
}

// The index pattern is the same for each quad, so the buffer depends on the count alone and is
// refilled only to grow. It at least doubles: after 256, a need for 300 allocates 512. Leaves no
// vertex array bound.
void UIBatch::EnsureIndices(std::size_t quads) {
    if (quads <= indexQuads_)
        return;
    std::size_t capacity = std::max<std::size_t>(quads, indexQuads_ * 2);
    indexScratch_.clear();
    indexScratch_.reserve(capacity * 6);
    for (std::size_t q = 0; q < capacity; ++q) {
        // Quad 2 starts at vertex 8 and gives the triangles 8, 9, 10 and 8, 10, 11.
        const auto b = static_cast<std::uint32_t>(q * 4);
        for (std::uint32_t i : {b, b + 1, b + 2, b, b + 2, b + 3})
            indexScratch_.push_back(i);
    }
    glBindVertexArray(vao_.Get());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_.Get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indexScratch_.size() * sizeof(std::uint32_t)),
                 indexScratch_.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    indexQuads_ = capacity;
}

void UIBatch::Flush(int width, int height) {
    lastDrawCalls_ = 0;
    if (vertices_.empty())
        return;
    // Has to come before vao_ is bound below, since growing the buffer unbinds it.
    EnsureIndices(vertices_.size() / 4);
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    for (Program& program : programs_) {
        program.shader.Use();
        glUniform2f(program.screen, w, h);
    }
    glBindVertexArray(vao_.Get());
    glBindBuffer(GL_ARRAY_BUFFER, vbo_.Get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The source factor of one means the fragment shaders must output premultiplied colour.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    // No command has this kind, so the first one always selects its program.
    Kind bound = kKindCount;
    for (const Command& cmd : commands_) {
        if (cmd.kind != bound) {
            programs_[cmd.kind].shader.Use();
            bound = cmd.kind;
        }
        Scissor(cmd.clip, height);
        glBindTexture(GL_TEXTURE_2D, cmd.texture);
        // The last argument is a byte offset into the index buffer: a command starting at quad 3
        // skips 18 indices, or 72 bytes.
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(cmd.quadCount * 6), GL_UNSIGNED_INT,
            reinterpret_cast<const void*>(std::size_t{cmd.firstQuad} * 6 * sizeof(std::uint32_t)));
        ++lastDrawCalls_;
    }
    // Left on, the last clip would also cut later clears and draws. Blending stays enabled, and
    // depth test and culling disabled, on return.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void UIBatch::Scissor(int clip, int height) {
    if (clip < 0) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // Whole pixels that cover the clip; GL counts rows from the bottom.
    const Engine::Rect& r = clips_[static_cast<std::size_t>(clip)];
    const auto x0 = static_cast<GLint>(std::floor(r.x)), y0 = static_cast<GLint>(std::floor(r.y));
    const auto x1 = static_cast<GLint>(std::ceil(r.Right()));
    const auto y1 = static_cast<GLint>(std::ceil(r.Bottom()));
    glEnable(GL_SCISSOR_TEST);
    // With a height of 600, a clip from y 10.4 to 20.2 covers rows 10 to 21 and becomes y 579,
    // height 11. Negative sizes are a GL error, hence the clamp.
    glScissor(x0, height - y1, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

}  // namespace Render
