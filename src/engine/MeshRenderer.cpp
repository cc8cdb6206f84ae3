/*
 * Computes bounding boxes by growing a box over the eight corners of each visible part.
 * LocalBounds stays in object space by passing no world transform, while RenderedBounds walks an
 * object's tree and takes every corner to world space.
 */
#include "engine/MeshRenderer.h"

#include "engine/GameObject.h"
#include "engine/Rig.h"

namespace Engine {

namespace {
void AddPartCorners(const MeshPart& part, const BonePose* pose, Bounds& out,
                    const Transform* world) {
    Vec3 h = part.size * 0.5f;
    for (int i = 0; i < 8; ++i) {
        // Each bit of i picks the sign on one axis: i = 5 gives +x, -y, +z.
        Vec3 c{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
        Vec3 p = part.center + part.rotation.Rotate(c);
        // The order matters: part rotation and centre, then bone, then world.
        if (pose != nullptr)
            p = pose->position + pose->rotation.Rotate(p);
        out.Encapsulate(world ? world->TransformPoint(p) : p);
    }
}

void Encapsulate(const MeshRenderer& mesh, const Transform* world, Bounds& out) {
    const Rig* rig = mesh.gameObject().GetComponent<Rig>();
    std::vector<BonePose> poses;
    if (rig != nullptr)
        rig->ComputePoses(poses);
    for (const MeshPart& part : mesh.parts) {
        if (!part.visible)
            continue;
        // A bone of -1, or one past the rig's poses, leaves the part in object space.
        const BonePose* pose = nullptr;
        if (part.bone >= 0 && static_cast<std::size_t>(part.bone) < poses.size()) {
            pose = &poses[static_cast<std::size_t>(part.bone)];
        }
        AddPartCorners(part, pose, out, world);
    }
}

void CollectBounds(const GameObject& o, Bounds& out) {
    // Returning here also skips the children, so an inactive parent hides its whole subtree.
    if (!o.ActiveSelf() || o.IsDestroyed())
        return;
    for (const auto& c : o.Components()) {
        if (auto* mesh = dynamic_cast<const MeshRenderer*>(c.get()); mesh && mesh->enabled) {
            Encapsulate(*mesh, &o.transform, out);
        }
    }
    for (const auto& child : o.Children())
        CollectBounds(*child, out);
}
}  // namespace

Bounds MeshRenderer::LocalBounds() const {
    Bounds b;
    Encapsulate(*this, nullptr, b);
    return b;
}

Bounds RenderedBounds(const GameObject& object) {
    Bounds b;
    CollectBounds(object, b);
    return b;
}

}  // namespace Engine
