#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine {

// A joint of a figure. Bones are listed parents first; a bone's pivot is in its parent's space
// (the object's for a root bone). Animation writes rotation and offset.
struct Bone {
    std::string name;
    int parent = -1;
    Vec3 pivot;
    Quat rotation;
    Vec3 offset;
};

struct BonePose {
    Vec3 position;  // object space
    Quat rotation;
};

// The skeleton of an animated figure; MeshParts with a bone index move with it.
class Rig : public ComponentOf<Rig> {
  public:
    std::vector<Bone> bones;

    int Find(const std::string& boneName) const;
    // Object-space pose of every bone, parents first.
    void ComputePoses(std::vector<BonePose>& out) const;
    void ResetPose();
};

}  // namespace Engine
