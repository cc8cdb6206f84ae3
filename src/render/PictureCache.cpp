/*
 * Keeps one square texture per picture id and renders a model into it when the caller's library
 * version changes or more pixels are asked for. ModelTexture picks the size and decides whether
 * the entry is stale. Render then frames the model, draws it through the shared SceneRenderer into
 * an offscreen target and copies the result into the entry's texture. The target and the part
 * lists are reused from one thumbnail to the next.
 */
#include "render/PictureCache.h"

#include <algorithm>
#include <cmath>

#include "render/SceneRenderer.h"

namespace Render {

namespace {
constexpr float kPitchDegrees = 28;  // looking down on the model, as a shop shelf is seen
constexpr float kMargin = 1.12f;

// Doubles from kMinSize until the request fits: 100 gives 128, 0 gives 64, and 600 stops at 512.
int SizeFor(int pixels) {
    int size = PictureCache::kMinSize;
    while (size < pixels && size < PictureCache::kMaxSize)
        size *= 2;
    return size;
}

// Fits the model, turned by its yaw, into a square view seen from the front and above.
ViewSetup ThumbnailView(const std::vector<Engine::MeshPart>& parts, const Mat4& world) {
    const Engine::Quat look = Engine::Quat::Euler(kPitchDegrees, 0, 0);
    // The view only turns; it needs no position because the projection below is fitted around
    // wherever the model lands.
    const Mat4 view = Mat4::View({}, look);
    float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f, minZ = 1e30f, maxZ = -1e30f;
    for (const Engine::MeshPart& part : parts) {
        if (!part.visible)
            continue;
        Engine::Vec3 h = part.size * 0.5f;
        for (int i = 0; i < 8; ++i) {
            // The three low bits of i pick the signs of a corner: 5 is binary 101, so +x, -y, +z.
            Engine::Vec3 c{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
            Engine::Vec3 p =
                view.TransformPoint(world.TransformPoint(part.center + part.rotation.Rotate(c)));
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
            minZ = std::min(minZ, p.z), maxZ = std::max(maxZ, p.z);
        }
    }
    // With no visible part the bounds are still inverted, so a box from -1 to 1 stands in and the
    // projection stays finite.
    if (minX > maxX)
        minX = minY = minZ = -1, maxX = maxY = maxZ = 1;
    const float cx = (minX + maxX) * 0.5f, cy = (minY + maxY) * 0.5f;
    // The longer side decides, which keeps the view square: 2 wide and 1 high gives a half size of
    // 1.12. The floor of 1e-3 prevents a division by zero for a flat model.
    const float half = std::max({maxX - minX, maxY - minY, 1e-3f}) * 0.5f * kMargin;
    const float depth = std::max(maxZ - minZ, 1e-3f);
    Mat4 proj = Mat4::Ortho(cx - half, cx + half, cy - half, cy + half, minZ - depth, maxZ + depth);
    return {proj * view};
}
}  // namespace

GLuint PictureCache::ModelTexture(const std::string& id, const Engine::Picture& picture, int pixels,
                                  int libraryVersion) {
    const int wanted = SizeFor(pixels);
    auto it = entries_.find(id);
    if (it == entries_.end())
        it = entries_.emplace(id, Entry{}).first;
    Entry& entry = it->second;
    if (entry.version != libraryVersion || entry.size < wanted) {
        Render(picture, entry, std::max(wanted, entry.version == libraryVersion ? entry.size : 0));
        entry.version = libraryVersion;
    }
    return entry.texture.Get();
}

void PictureCache::Render(const Engine::Picture& picture, Entry& entry, int size) {
    if (!target_.Resize(size, size, 4))
        return;
    const Mat4 world = Mat4::FromTRS({}, Engine::Quat::Yaw(picture.modelYaw), {1, 1, 1});
    const ViewSetup view = ThumbnailView(picture.model, world);

    target_.BindScene();
    const Engine::Color bg = picture.background;
    // Premultiplied to match the blending in SceneRenderer::Submit: red 1 at alpha 0.5 is cleared
    // to 0.5.
    glClearColor(bg.r * bg.a, bg.g * bg.a, bg.b * bg.a, bg.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    scene_.CollectModel(picture.model, world, lists_);
    scene_.Submit(lists_, view);
    target_.ResolveScene();

    if (!entry.texture || entry.size != size) {
        // A larger picture keeps its texture's name: a draw of this frame may hold it already,
        // and a name given back could be handed at once to another texture (a text's).
        if (!entry.texture)
            entry.texture.Reset(GenTexture());
        glBindTexture(GL_TEXTURE_2D, entry.texture.Get());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        entry.size = size;
    }
    // ResolveScene can leave the multisampled buffer bound for reading, and the copy needs the
    // single-sampled one.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target_.PlainFramebuffer());
    glBindTexture(GL_TEXTURE_2D, entry.texture.Get());
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, size, size);
    // The minifying filter reads the smaller levels, so they are rebuilt after every copy.
    glGenerateMipmap(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace Render
