/*
 * Turns game objects or a bare list of mesh parts into instance lists, then draws those lists with
 * OpenGL. Collect walks the scene and CollectModel takes loose parts; both end in AddPart, which
 * files each part by pass, pattern and shape. Submit draws the passes in a fixed order: opaque,
 * mirrored, blob shadows, translucent. Init must come first, because it builds the plain model
 * program that stands in for patterns whose own program fails. Gathering makes no OpenGL calls, so
 * lists can be filled well before the target is bound.
 */
#include "render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/WorldLabel.h"
#include "render/ShaderSources.h"

namespace Render {

namespace {
using Engine::Vec3;

// Sun from the upper left behind the usual camera, so fronts and tops read apart.
const Vec3 kLightDir = Vec3{-0.35f, 0.85f, -0.45f}.Normalized();
const Vec3 kLightColor{0.50f, 0.48f, 0.44f};
const Vec3 kSkyAmbient{0.60f, 0.63f, 0.70f};
const Vec3 kGroundAmbient{0.42f, 0.40f, 0.38f};
constexpr float kBlobStrength = 0.45f;
constexpr float kBlobLift = 0.015f;  // above the floor it lies on, clear of depth fighting

void CopyColor(const Engine::Color& c, float out[4]) {
    out[0] = c.r, out[1] = c.g, out[2] = c.b, out[3] = c.a;
}

// Sum of the squared lengths of a placement's axes: how big a part is.
float SizeOf(const PartInstance& i) {
    auto sq = [](float a, float b, float c) { return a * a + b * b + c * c; };
    // Each column is one axis of the unit shape after scaling, so turning the part changes
    // nothing: a box of 2 by 1 by 3 gives 4 + 1 + 9 = 14.
    return sq(i.row0[0], i.row1[0], i.row2[0]) + sq(i.row0[1], i.row1[1], i.row2[1]) +
           sq(i.row0[2], i.row1[2], i.row2[2]);
}

// Half the width of the placed unit cube along this row's world axis: a row of 2, 0, 1 gives 1.5.
// The fourth element is the position and is left out. Round shapes may be smaller than this, never
// larger.
float RowExtent(const float row[4]) {
    return 0.5f * (std::fabs(row[0]) + std::fabs(row[1]) + std::fabs(row[2]));
}
}  // namespace

bool SceneRenderer::Init(std::string& error) {
    // Only pattern 0 is built up front, since it is the fallback and nothing can be drawn without
    // it. Program builds the others when first needed.
    if (!BuildProgram(0, programs_[0], error))
        return false;
    if (!blob_.Build("shadow", ShaderSources::kBlobVertex, ShaderSources::kBlobFragment, error))
        return false;
    blobViewProjLoc_ = blob_.Uniform("uViewProj");
    blobStrengthLoc_ = blob_.Uniform("uStrength");
    meshes_.Init();

    blobVao_.Reset(GenVertexArray());
    blobVertices_.Reset(GenBuffer());
    glBindVertexArray(blobVao_.Get());
    // The buffer must be bound before the attribute calls, because each of them records the buffer
    // bound at that moment in the vertex array.
    glBindBuffer(GL_ARRAY_BUFFER, blobVertices_.Get());
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(InstanceLists::BlobVertex), nullptr);
    glEnableVertexAttribArray(1);
    // The two corner coordinates follow the three position floats, 12 bytes into each vertex.
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(InstanceLists::BlobVertex),
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    glBindVertexArray(0);
    return true;
}

namespace {
// Searches depth first, the object before its children. An inactive or destroyed object hides its
// whole subtree, while a disabled camera only passes the search on to the children.
const Engine::Camera* FindCameraIn(const Engine::GameObject& object) {
    if (!object.ActiveSelf() || object.IsDestroyed())
        return nullptr;
    if (const auto* camera = object.GetComponent<Engine::Camera>(); camera && camera->enabled)
        return camera;
    for (const auto& child : object.Children()) {
        if (const Engine::Camera* camera = FindCameraIn(*child))
            return camera;
    }
    return nullptr;
}
}  // namespace

// The first usable camera in root order wins; null means there is none, and the caller must handle
// that.
const Engine::Camera* SceneRenderer::FindCamera(const Engine::Scene& scene) {
    for (const auto& root : scene.Roots()) {
        if (const Engine::Camera* camera = FindCameraIn(*root))
            return camera;
    }
    return nullptr;
}

bool SceneRenderer::BuildProgram(int pattern, ModelProgram& program, std::string& error) {
    // Set before building, so a program that fails is not compiled again on every frame.
    program.tried = true;
    const std::string name = "model (pattern " + std::to_string(pattern) + ")";
    const std::string fragment = ShaderSources::ModelFragment(pattern);
    if (!program.shader.Build(name.c_str(), ShaderSources::kSceneVertex, fragment.c_str(), error))
        return false;
    program.viewProj = program.shader.Uniform("uViewProj");
    program.lightDir = program.shader.Uniform("uLightDir");
    program.lightColor = program.shader.Uniform("uLightColor");
    program.sky = program.shader.Uniform("uSkyAmbient");
    program.ground = program.shader.Uniform("uGroundAmbient");
    return true;
}

// The pattern indexes programs_ directly and must lie below kPatternCount, which AddPart ensures.
// A failed pattern is reported once and then drawn with program 0; null means that not even that
// one exists.
SceneRenderer::ModelProgram* SceneRenderer::Program(int pattern) {
    ModelProgram& program = programs_[static_cast<std::size_t>(pattern)];
    if (!program.tried) {
        std::string error;
        if (!BuildProgram(pattern, program, error))
            std::fprintf(stderr, "korvani-life: %s; drawn plain instead\n", error.c_str());
    }
    if (program.shader.Id() != 0)
        return &program;
    return programs_[0].shader.Id() != 0 ? &programs_[0] : nullptr;
}

ViewSetup SceneRenderer::CameraView(const Engine::Camera& camera, int width, int height) {
    const Engine::Transform& t = camera.transform();
    const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1;
    const float size = camera.orthographicSize;
    // orthographicSize is half the visible height: size 5 in a window of 1600 by 800 has aspect 2
    // and shows 20 by 10 units.
    Mat4 proj =
        Mat4::Ortho(-size * aspect, size * aspect, -size, size, camera.nearClip, camera.farClip);
    return {proj * Mat4::View(t.Position(), t.Rotation())};
}

void SceneRenderer::Collect(const Engine::Scene& scene, InstanceLists& out,
                            std::vector<WorldLabelAnchor>& labels) {
    out.Clear();
    labels.clear();
    for (const auto& root : scene.Roots())
        CollectObject(*root, Mat4::Identity(), out, labels);
}

// Loose parts have no rig and cast no blob, so both pointers passed on are null and a part's bone
// is ignored.
void SceneRenderer::CollectModel(const std::vector<Engine::MeshPart>& parts, const Mat4& world,
                                 InstanceLists& out) const {
    out.Clear();
    for (const Engine::MeshPart& part : parts) {
        if (part.visible)
            AddPart(part, world, nullptr, out, nullptr);
    }
}

// Carries the parent's matrix down the tree. An inactive or destroyed object drops its whole
// subtree, but another layer drops only the object's own components: its children are still
// visited.
void SceneRenderer::CollectObject(const Engine::GameObject& object, const Mat4& parentWorld,
                                  InstanceLists& out, std::vector<WorldLabelAnchor>& labels) {
    if (!object.ActiveSelf() || object.IsDestroyed())
        return;
    const Engine::Transform& t = object.transform;
    const Mat4 world = parentWorld * Mat4::FromTRS(t.localPosition, t.localRotation, t.localScale);
    if (object.layer == Engine::Layer::Default) {
        const Engine::Rig* rig = nullptr;
        // The rig is looked for in a pass of its own, because a mesh may come before it in the
        // component list. If several are enabled, the last one is used.
        for (const auto& c : object.Components()) {
            if (!c->enabled)
                continue;
            if (auto* r = dynamic_cast<const Engine::Rig*>(c.get()))
                rig = r;
            if (auto* label = dynamic_cast<const Engine::WorldLabel*>(c.get())) {
                labels.push_back({label, world.TransformPoint(label->offset)});
            }
        }
        for (const auto& c : object.Components()) {
            auto* mesh = dynamic_cast<const Engine::MeshRenderer*>(c.get());
            if (mesh == nullptr || !mesh->enabled)
                continue;
            Extent extent;
            // Only objects with an enabled rig of their own get a blob, and only for meshes that
            // cast shadows.
            const bool blob = rig != nullptr && mesh->castShadow;
            AddParts(*mesh, world, rig, out, blob ? &extent : nullptr);
            // The bounds stay inverted when the mesh added no part, and then there is nothing to
            // put a shadow under. The height is that of the object's origin, not of its lowest
            // part.
            if (blob && extent.minX <= extent.maxX)
                AddBlob(extent, world.At(1, 3), out);
        }
    }
    for (const auto& child : object.Children())
        CollectObject(*child, world, out, labels);
}

void SceneRenderer::AddParts(const Engine::MeshRenderer& mesh, const Mat4& world,
                             const Engine::Rig* rig, InstanceLists& out, Extent* extent) {
    // poses_ is scratch shared by all meshes; without clearing, a mesh with no rig would pick up
    // the poses of the one before.
    poses_.clear();
    if (rig != nullptr)
        rig->ComputePoses(poses_);
    for (const Engine::MeshPart& part : mesh.parts) {
        if (!part.visible)
            continue;
        const Engine::BonePose* pose = nullptr;
        // A negative bone, or one beyond the rig's poses, leaves the part attached to the object
        // itself.
        if (part.bone >= 0 && static_cast<std::size_t>(part.bone) < poses_.size()) {
            pose = &poses_[static_cast<std::size_t>(part.bone)];
        }
        AddPart(part, world, pose, out, extent);
    }
}

// Builds the part's matrix and files it as one instance. The product applies from right to left:
// size, rotation and centre of the part, then the bone's pose if any, then the world. A non-null
// extent is widened to cover the part on the ground plane.
void SceneRenderer::AddPart(const Engine::MeshPart& part, const Mat4& world,
                            const Engine::BonePose* pose, InstanceLists& out, Extent* extent) {
    Mat4 m = world;
    if (pose != nullptr)
        m = m * Mat4::FromTRS(pose->position, pose->rotation, {1, 1, 1});
    m = m * Mat4::FromTRS(part.center, part.rotation, part.size);

    // Shapes and patterns come from content files: anything unknown is skipped or drawn plain.
    const auto shape = static_cast<std::size_t>(part.shape);
    // A negative value becomes a huge unsigned one, so the single upper check below catches it
    // too.
    auto pattern = static_cast<std::size_t>(part.pattern);
    if (shape >= InstanceLists::kShapeCount)
        return;
    if (pattern >= InstanceLists::kPatternCount)
        pattern = 0;
    using P = InstanceLists;
    // Alpha decides first: a part at 0.5 is translucent even if mirrored, which is fine because
    // that pass does not cull. Among opaque parts a negative determinant, as from a scale of -1,
    // 1, 1, reverses the winding and needs the mirrored pass.
    const P::Pass pass = part.color.a < 0.999f ? P::kTranslucent
                                               : (m.Determinant3() < 0 ? P::kMirrored : P::kOpaque);
    auto& list = out.passes[pass][pattern][shape];
    PartInstance& inst = list.emplace_back();
    for (int c = 0; c < 4; ++c) {
        // The fourth column holds the position, so element 3 of the rows is the world x, y and z
        // of the part's centre.
        inst.row0[c] = m.At(0, c);
        inst.row1[c] = m.At(1, c);
        inst.row2[c] = m.At(2, c);
    }
    CopyColor(part.color, inst.color);
    CopyColor(part.color2, inst.color2);
    inst.pattern[0] = static_cast<float>(part.pattern);
    inst.pattern[1] = part.tiling.x;
    inst.pattern[2] = part.tiling.y;
    inst.pattern[3] = 0;

    if (extent != nullptr) {
        // Only x and z matter, since the shadow lies flat. Unit shapes are centred on their
        // origin, so the part reaches equally far on both sides of its position.
        float ex = RowExtent(inst.row0), ez = RowExtent(inst.row2);
        extent->minX = std::min(extent->minX, inst.row0[3] - ex);
        extent->maxX = std::max(extent->maxX, inst.row0[3] + ex);
        extent->minZ = std::min(extent->minZ, inst.row2[3] - ez);
        extent->maxZ = std::max(extent->maxZ, inst.row2[3] + ez);
    }
}

void SceneRenderer::AddBlob(const Extent& extent, float groundY, InstanceLists& out) {
    const float cx = (extent.minX + extent.maxX) * 0.5f, cz = (extent.minZ + extent.maxZ) * 0.5f;
    // Round and a little wider than the figure, so it shows around the feet from above.
    const float footprint = std::max(extent.maxX - extent.minX, extent.maxZ - extent.minZ);
    // A figure 1 wide and 0.5 deep gets a half size of 0.8, so a square 1.6 across. Below a
    // footprint of 0.375 the minimum of 0.3 takes over.
    const float hx = std::max(0.3f, footprint * 0.8f), hz = hx;
    const float y = groundY + kBlobLift;
    using V = InstanceLists::BlobVertex;
    // The last two numbers of each corner run from -1 to 1 across the square, with 0, 0 at its
    // centre.
    const V a{cx - hx, y, cz - hz, -1, -1}, b{cx + hx, y, cz - hz, 1, -1};
    const V c{cx + hx, y, cz + hz, 1, 1}, d{cx - hx, y, cz + hz, -1, 1};
    // Two triangles share the diagonal from a to c; the six vertices match the plain GL_TRIANGLES
    // draw in DrawBlobs.
    for (const V& v : {a, b, c, a, c, d})
        out.blobs.push_back(v);
}

// Draws into whatever framebuffer is bound, which the caller must have cleared. Solid parts come
// first and fill the depth buffer, so that the blended blobs and translucent parts are hidden
// behind them.
void SceneRenderer::Submit(const InstanceLists& lists, const ViewSetup& view) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Shapes face outward by the right-hand rule; the view is left-handed, so that reads
    // clockwise on screen.
    glFrontFace(GL_CW);
    DrawPass(lists, InstanceLists::kOpaque, view);
    // Mirroring turns the triangles around on screen, so the front face is swapped for this pass;
    // otherwise culling would remove the outer sides and show the inner ones.
    glFrontFace(GL_CCW);
    DrawPass(lists, InstanceLists::kMirrored, view);
    glFrontFace(GL_CW);

    glEnable(GL_BLEND);
    // Expects colours already multiplied by their alpha: the source is added as it is and the
    // background is scaled by one minus alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Blended surfaces are tested against depth but do not write it, so one does not cut out
    // another drawn after it.
    glDepthMask(GL_FALSE);
    DrawBlobs(lists, view);
    // Translucent parts show their back faces too, and mirrored ones need no separate winding.
    glDisable(GL_CULL_FACE);
    DrawPass(lists, InstanceLists::kTranslucent, view);

    // Depth writes must be on again, because glClear obeys the mask and the next frame's depth
    // would otherwise not be cleared. Blending stays enabled on return.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
}

void SceneRenderer::DrawPass(const InstanceLists& lists, InstanceLists::Pass pass,
                             const ViewSetup& view) {
    // Patterns whose parts are all small go first: the big floors and grounds drawn last are
    // then hidden where something stands on them, and a software rasteriser skips shading there.
    std::array<std::pair<float, int>, InstanceLists::kPatternCount> order;
    for (int p = 0; p < InstanceLists::kPatternCount; ++p) {
        float biggest = 0;
        for (const auto& list : lists.passes[pass][static_cast<std::size_t>(p)]) {
            for (const PartInstance& instance : list)
                biggest = std::max(biggest, SizeOf(instance));
        }
        // A pattern without parts keeps size 0, sorts to the front and is skipped below.
        order[static_cast<std::size_t>(p)] = {biggest, p};
    }
    // Pairs compare by size first and by pattern number on a tie, so the order is the same each
    // time for the same parts.
    std::sort(order.begin(), order.end());
    for (const auto& [size, p] : order) {
        const InstanceLists::ByShape& byShape = lists.passes[pass][static_cast<std::size_t>(p)];
        const bool any = std::any_of(byShape.begin(), byShape.end(),
                                     [](const auto& list) { return !list.empty(); });
        if (!any)
            continue;
        ModelProgram* program = Program(p);
        if (program == nullptr)
            continue;
        program->shader.Use();
        // Uniforms belong to a program, so they are set again after each switch.
        glUniformMatrix4fv(program->viewProj, 1, GL_FALSE, view.viewProj.m);
        glUniform3f(program->lightDir, kLightDir.x, kLightDir.y, kLightDir.z);
        glUniform3f(program->lightColor, kLightColor.x, kLightColor.y, kLightColor.z);
        glUniform3f(program->sky, kSkyAmbient.x, kSkyAmbient.y, kSkyAmbient.z);
        glUniform3f(program->ground, kGroundAmbient.x, kGroundAmbient.y, kGroundAmbient.z);
        // AddPart files lists under the numeric value of the shape, so the same index selects both
        // the mesh and its instances.
        for (int s = 0; s < MeshCache::kShapeCount; ++s)
            meshes_.DrawInstanced(static_cast<Engine::Shape>(s),
                                  byShape[static_cast<std::size_t>(s)]);
    }
}

void SceneRenderer::DrawBlobs(const InstanceLists& lists, const ViewSetup& view) {
    if (lists.blobs.empty())
        return;
    blob_.Use();
    glUniformMatrix4fv(blobViewProjLoc_, 1, GL_FALSE, view.viewProj.m);
    glUniform1f(blobStrengthLoc_, kBlobStrength);
    glBindVertexArray(blobVao_.Get());
    glBindBuffer(GL_ARRAY_BUFFER, blobVertices_.Get());
    // Gives the buffer new storage on each call, so the driver need not wait for an earlier draw
    // that still reads the old contents.
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(lists.blobs.size() * sizeof(InstanceLists::BlobVertex)),
                 lists.blobs.data(), GL_STREAM_DRAW);
    // Culling is off so that the squares show whichever way their corners run on screen, then
    // restored for whatever follows.
    glDisable(GL_CULL_FACE);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(lists.blobs.size()));
    glEnable(GL_CULL_FACE);
}

}  // namespace Render
