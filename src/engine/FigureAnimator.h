#pragma once
#include <array>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ObjectRef.h"

namespace Engine {

class Animator;
class Camera;
class Rig;

// Poses a figure's Rig every frame from its Animator's parameters: "Move" (walking speed as a
// float, or a bool), "Sit", "Read", "Discuss", "Kiss", "Express love", "Beat" and "Fall". Each
// pose eases in and out, so switching a parameter never makes the figure jump. Works on the
// standard figure bones (hips, spine, chest, neck, head, upperArm/lowerArm/hand and
// upperLeg/lowerLeg/foot with ".L" and ".R"); a rig that lacks some of them is posed in the rest.
class FigureAnimator : public ComponentOf<FigureAnimator> {
  public:
    static constexpr int kBoneCount = 17;

    float blendRate = 7.0f;     // how fast a pose eases in or out, per second
    float strideLength = 1.6f;  // distance of one full walk cycle (two steps), in object units
    // A figure well outside the main camera's view keeps its clock running but is not posed,
    // and its poses' weights wait (a town has dozens of figures and shows a few); true poses it
    // wherever it is.
    bool animateOffScreen = false;

    void Update() override;
    // Advances the animation by deltaSeconds and writes the Rig's bones.
    void Step(float deltaSeconds);

    float WalkPhase() const { return phase_; }  // radians, grows while walking

    // Euler angles (degrees, x then y then z as Quat::Euler takes them) and the hips' offset.
    struct Pose {
        std::array<Vec3, kBoneCount> angles{};
        Vec3 hipsOffset;
    };

  private:
    enum State { kWalk, kSit, kRead, kDiscuss, kKiss, kLove, kBeat, kFall, kStateCount };

    void ResolveBones(const Rig& rig);
    void UpdateWeights(const Animator& animator, float deltaSeconds);
    Pose Blend() const;
    Pose StatePose(int state) const;
    void Apply(Rig& rig, const Pose& pose) const;
    // Whether the figure stands within the main camera's view or near it (always true without a
    // runtime or a camera).
    bool NearTheView();

    std::array<int, kBoneCount> bones_{};
    bool resolved_ = false;
    float sitDrop_ = 0.43f;   // hips drop when seated: the upper leg's length
    float fallDrop_ = 0.8f;   // hips drop when lying on the ground
    float fallBack_ = 0.85f;  // and how far behind the feet they land: a leg's length
    float idlePhase_ = 0;     // this figure's offset into the idle rhythms
    std::array<float, kStateCount> weights_{};
    float speed_ = 0;
    float phase_ = 0;
    float time_ = 0;
    bool posed_ = false;  // posed at least once
    Ref<Camera> camera_;  // the scene's main camera, found once
};

}  // namespace Engine
