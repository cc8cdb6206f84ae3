/*
 * Looks up bones by name and turns their parent-relative pivots, offsets and rotations into
 * object-space poses in one forward pass.
 */
#include "engine/Rig.h"

namespace Engine {

int Rig::Find(const std::string& boneName) const {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].name == boneName)
            return static_cast<int>(i);
    }
    return -1;
}

void Rig::ComputePoses(std::vector<BonePose>& out) const {
    out.resize(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const Bone& b = bones[i];
        Vec3 local = b.pivot + b.offset;
        // The parent's pose must already be written in this pass. A bone listed before its parent,
        // or with an index out of range, is posed as a root.
        if (b.parent >= 0 && static_cast<std::size_t>(b.parent) < i) {
            const BonePose& p = out[static_cast<std::size_t>(b.parent)];
            out[i] = {p.position + p.rotation.Rotate(local), p.rotation * b.rotation};
        } else {
            out[i] = {local, b.rotation};
        }
    }
}

void Rig::ResetPose() {
    for (Bone& b : bones) {
        b.rotation = Quat{};
        b.offset = {};
    }
}

}  // namespace Engine
