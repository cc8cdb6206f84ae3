#include "engine/FigureAnimator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Rig.h"
#include "engine/Runtime.h"

namespace Engine {

namespace {

enum FigureBone {
    kHips,
    kSpine,
    kChest,
    kNeck,
    kHead,
    kUpperArmL,
    kLowerArmL,
    kHandL,
    kUpperArmR,
    kLowerArmR,
    kHandR,
    kUpperLegL,
    kLowerLegL,
    kFootL,
    kUpperLegR,
    kLowerLegR,
    kFootR
};

constexpr const char* kBoneNames[FigureAnimator::kBoneCount] = {
    "hips",       "spine",  "chest",      "neck",       "head",   "upperArm.L",
    "lowerArm.L", "hand.L", "upperArm.R", "lowerArm.R", "hand.R", "upperLeg.L",
    "lowerLeg.L", "foot.L", "upperLeg.R", "lowerLeg.R", "foot.R"};

// Walking below this speed is standing still; a bare "Move" bool walks at the default speed.
constexpr float kMinWalkSpeed = 0.05f;
constexpr float kBoolWalkSpeed = 2.5f;

// The figure faces +z with its right side at +x. A positive x angle swings a hanging limb
// backwards and tips the head or spine forwards; a positive z angle lifts the right arm outwards.
// Standing still is never frozen: the chest breathes, the head looks about, and every few seconds
// the weight shifts from one leg to the other (the hips slide over the standing foot, the other
// knee eases). `phase` sets each figure apart so that a room of people never moves in step.
FigureAnimator::Pose Idle(float t, float phase) {
    FigureAnimator::Pose p;
    float breath = std::sin(t * 1.8f + phase);
    float weight = std::sin(t * 0.8f + phase * 1.7f);
    p.angles[kSpine] = {1.0f * breath, 0, -2.0f * weight};
    p.angles[kChest] = {-1.2f * breath, 0, -0.8f * weight};
    p.angles[kHead] = {2.0f * std::sin(t * 0.7f + phase), 3.0f * std::sin(t * 0.45f + phase),
                       1.5f * weight};
    p.angles[kUpperArmL] = {2.0f, 0, -6.0f - 1.0f * breath + 1.5f * weight};
    p.angles[kUpperArmR] = {2.0f, 0, 6.0f + 1.0f * breath + 1.5f * weight};
    p.angles[kLowerArmL] = {-8.0f, 0, 0};
    p.angles[kLowerArmR] = {-8.0f, 0, 0};
    // The legs lean against the hips' slide so the feet stay where they stand; the free knee
    // bends a little.
    p.hipsOffset = {0.025f * weight, -0.006f * std::abs(weight), 0};
    p.angles[kUpperLegL] = {-1.0f * std::max(0.0f, -weight), 0, -1.7f * weight};
    p.angles[kUpperLegR] = {-1.0f * std::max(0.0f, weight), 0, -1.7f * weight};
    p.angles[kLowerLegL].x = 5.0f * std::max(0.0f, -weight);
    p.angles[kLowerLegR].x = 5.0f * std::max(0.0f, weight);
    return p;
}

// A figure's own offset into the idle rhythms, from its name: the same figure moves the same way
// in every run.
float PhaseOf(const std::string& name) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : name)
        hash = (hash ^ c) * 16777619u;
    return static_cast<float>(hash % 6283u) / 1000.0f;
}

void AddScaled(FigureAnimator::Pose& to, const FigureAnimator::Pose& a,
               const FigureAnimator::Pose& b, float weight) {
    for (std::size_t i = 0; i < a.angles.size(); ++i) {
        to.angles[i] += (a.angles[i] - b.angles[i]) * weight;
    }
    to.hipsOffset += (a.hipsOffset - b.hipsOffset) * weight;
}

}  // namespace

void FigureAnimator::Update() {
    const Runtime* runtime = GetRuntime();
    Step(runtime ? static_cast<float>(runtime->time.deltaTime) : 0.0f);
}

void FigureAnimator::Step(float deltaSeconds) {
    Rig* rig = gameObject().GetComponent<Rig>();
    const Animator* animator = gameObject().GetComponent<Animator>();
    if (rig == nullptr || animator == nullptr)
        return;
    if (!resolved_) {
        ResolveBones(*rig);
        idlePhase_ = PhaseOf(gameObject().name);
    }
    float dt = std::max(deltaSeconds, 0.0f);
    time_ += dt;
    // Out of sight the poses' weights wait too: back in view they ease to what the figure does.
    if (posed_ && !animateOffScreen && !NearTheView())
        return;
    UpdateWeights(*animator, dt);
    Apply(*rig, Blend());
    posed_ = true;
}

bool FigureAnimator::NearTheView() {
    const Runtime* runtime = GetRuntime();
    const Scene* scene = gameObject().GetScene();
    if (runtime == nullptr || scene == nullptr)
        return true;
    Camera* camera = camera_.Get();
    if (camera == nullptr || !camera->enabled || !camera->gameObject().ActiveInHierarchy()) {
        camera = Camera::Main(*scene);
        if (camera == nullptr)
            return true;
        camera_ = RefTo(camera);
    }
    // A quarter of the screen beyond each edge: a figure walking in is posed before it shows.
    const auto w = static_cast<float>(runtime->screen.width);
    const auto h = static_cast<float>(runtime->screen.height);
    const float margin = 0.25f * std::max(w, h);
    const Vec3 at = camera->WorldToScreenPoint(gameObject().transform.Position());
    return at.x > -margin && at.x < w + margin && at.y > -margin && at.y < h + margin;
}

void FigureAnimator::ResolveBones(const Rig& rig) {
    for (int i = 0; i < kBoneCount; ++i)
        bones_[static_cast<std::size_t>(i)] = rig.Find(kBoneNames[i]);
    auto pivotY = [&](int bone, float fallback) {
        int index = bones_[static_cast<std::size_t>(bone)];
        return index >= 0 ? rig.bones[static_cast<std::size_t>(index)].pivot.y : fallback;
    };
    sitDrop_ = std::abs(pivotY(kLowerLegL, -0.43f));
    // Lying on the back leaves the hips about a hand's width above the ground, a leg's length
    // behind where the figure stood: it falls over its own feet.
    fallDrop_ = std::max(pivotY(kHips, 0.93f) - 0.12f, 0.0f);
    fallBack_ = std::abs(pivotY(kUpperLegL, -0.03f)) + std::abs(pivotY(kLowerLegL, -0.43f)) +
                std::abs(pivotY(kFootL, -0.39f));
    resolved_ = true;
}

void FigureAnimator::UpdateWeights(const Animator& animator, float dt) {
    speed_ = std::max(animator.GetFloat("Move"), animator.GetBool("Move") ? kBoolWalkSpeed : 0.0f);
    bool walking = speed_ > kMinWalkSpeed;
    if (walking) {
        phase_ += dt * speed_ / strideLength * 2.0f * kPi;
        phase_ = std::fmod(phase_, 2.0f * kPi * 1000.0f);
    }
    // One pose at a time, the most telling first; walking may come on top of any.
    int chosen = -1;
    const std::pair<int, const char*> order[] = {
        {kFall, "Fall"}, {kSit, "Sit"},   {kKiss, "Kiss"},      {kLove, "Express love"},
        {kBeat, "Beat"}, {kRead, "Read"}, {kDiscuss, "Discuss"}};
    for (const auto& [state, name] : order) {
        if (animator.GetBool(name)) {
            chosen = state;
            break;
        }
    }
    float k = 1.0f - std::exp(-blendRate * dt);
    for (int s = 0; s < kStateCount; ++s) {
        float target = (s == kWalk) ? (walking ? 1.0f : 0.0f) : (s == chosen ? 1.0f : 0.0f);
        float& w = weights_[static_cast<std::size_t>(s)];
        w += (target - w) * k;
    }
}

FigureAnimator::Pose FigureAnimator::Blend() const {
    Pose idle = Idle(time_, idlePhase_);
    Pose out = idle;
    for (int s = 0; s < kStateCount; ++s) {
        float w = weights_[static_cast<std::size_t>(s)];
        if (w > 0.001f)
            AddScaled(out, StatePose(s), idle, w);
    }
    return out;
}

FigureAnimator::Pose FigureAnimator::StatePose(int state) const {
    const float t = time_;
    Pose p = Idle(t, idlePhase_);
    auto& a = p.angles;
    switch (state) {
        case kWalk: {
            float amp = std::clamp(speed_ / 3.0f, 0.7f, 1.25f);
            float s = std::sin(phase_);
            float c = std::cos(phase_);
            a[kUpperLegL].x = -34.0f * amp * s;
            a[kUpperLegR].x = 34.0f * amp * s;
            // The knee bends while its leg swings through.
            a[kLowerLegL].x = 6.0f + 50.0f * amp * std::max(0.0f, c);
            a[kLowerLegR].x = 6.0f + 50.0f * amp * std::max(0.0f, -c);
            a[kFootL].x = -10.0f * amp * std::max(0.0f, c);
            a[kFootR].x = -10.0f * amp * std::max(0.0f, -c);
            a[kUpperArmL].x = 30.0f * amp * s;
            a[kUpperArmR].x = -30.0f * amp * s;
            a[kLowerArmL].x = -20.0f - 12.0f * amp * std::max(0.0f, -s);
            a[kLowerArmR].x = -20.0f - 12.0f * amp * std::max(0.0f, s);
            a[kSpine] = {5.0f * amp, 7.0f * amp * s, 0};
            a[kChest].y = -9.0f * amp * s;
            a[kHead].y = 2.0f * amp * s;
            p.hipsOffset.y = -0.035f * amp * std::abs(s);
            break;
        }
        case kSit:
            a[kUpperLegL] = {-90, 0, -3};
            a[kUpperLegR] = {-90, 0, 3};
            a[kLowerLegL].x = 90;
            a[kLowerLegR].x = 90;
            a[kUpperArmL] = {-25, 0, -6};
            a[kUpperArmR] = {-25, 0, 6};
            a[kLowerArmL].x = -45;
            a[kLowerArmR].x = -45;
            a[kSpine].x = -4;
            p.hipsOffset.y = -sitDrop_;
            break;
        case kRead:
            a[kUpperArmL] = {-28, 0, -14};
            a[kUpperArmR] = {-28, 0, 14};
            a[kLowerArmL] = {-78, 0, 0};
            a[kLowerArmR] = {-78, 0, 0};
            a[kHead].x = 18 + 2.0f * std::sin(t * 0.9f);
            a[kNeck].x = 8;
            break;
        case kDiscuss: {
            float g = std::sin(t * 3.2f);
            a[kUpperArmR] = {-30.0f - 14.0f * g, 0, 16};
            a[kLowerArmR].x = -55.0f - 20.0f * std::sin(t * 3.2f + 1.0f);
            a[kUpperArmL] = {-10.0f + 8.0f * std::sin(t * 2.1f), 0, -10};
            a[kLowerArmL].x = -30;
            a[kHead] = {6.0f * std::sin(t * 4.0f), 6.0f * std::sin(t * 1.3f), 0};
            break;
        }
        case kKiss:
            a[kSpine].x = 10;
            a[kChest].x = 6;
            a[kNeck].x = 12;
            a[kHead].x = -8;
            a[kUpperArmL] = {-55, 0, -22};
            a[kUpperArmR] = {-55, 0, 22};
            a[kLowerArmL] = {-55, 25, 0};
            a[kLowerArmR] = {-55, -25, 0};
            break;
        case kLove: {
            // Both hands pressed on the heart, the head tilted, swaying gently.
            float sway = std::sin(t * 2.2f);
            a[kUpperArmL] = {-28, 0, 10};
            a[kUpperArmR] = {-28, 0, -10};
            a[kLowerArmL] = {-100, 62, 0};
            a[kLowerArmR] = {-100, -62, 0};
            a[kChest].x = -6;
            a[kSpine] = {-2, 0, 4.0f * sway};
            a[kNeck].z = 6;
            a[kHead] = {-6, 0, 12.0f + 3.0f * sway};
            p.hipsOffset.x = -0.02f * sway;
            break;
        }
        case kBeat: {
            float punch = std::sin(t * 9.0f);
            float right = std::max(0.0f, punch);
            float left = std::max(0.0f, -punch);
            a[kUpperArmR] = {-30.0f - 60.0f * right, 0, 10};
            a[kLowerArmR].x = -100.0f + 95.0f * right;
            a[kUpperArmL] = {-30.0f - 60.0f * left, 0, -10};
            a[kLowerArmL].x = -100.0f + 95.0f * left;
            a[kSpine] = {8, 12.0f * punch, 0};
            a[kUpperLegL].x = -14;
            a[kUpperLegR].x = 10;
            a[kLowerLegL].x = 14;
            a[kLowerLegR].x = 8;
            break;
        }
        case kFall:
            // Flat on the back, arms thrown out.
            a[kHips].x = -88;
            a[kSpine].x = 0;
            a[kChest].x = 0;
            a[kHead].x = -10;
            a[kUpperArmL] = {0, 0, -70};
            a[kUpperArmR] = {0, 0, 70};
            a[kLowerArmL].x = -10;
            a[kLowerArmR].x = -10;
            a[kUpperLegL] = {6, 0, -8};
            a[kUpperLegR] = {6, 0, 8};
            a[kLowerLegL].x = 12;
            a[kLowerLegR].x = 4;
            p.hipsOffset = {0, -fallDrop_, -fallBack_};
            break;
        default:
            break;
    }
    return p;
}

void FigureAnimator::Apply(Rig& rig, const Pose& pose) const {
    for (int i = 0; i < kBoneCount; ++i) {
        int index = bones_[static_cast<std::size_t>(i)];
        if (index < 0 || static_cast<std::size_t>(index) >= rig.bones.size())
            continue;
        const Vec3& e = pose.angles[static_cast<std::size_t>(i)];
        Bone& bone = rig.bones[static_cast<std::size_t>(index)];
        bone.rotation = Quat::Euler(e.x, e.y, e.z);
        bone.offset = (i == kHips) ? pose.hipsOffset : Vec3{};
    }
}

}  // namespace Engine
