// Figures pose from their animation parameters: walking swings arms and legs, the other poses
// change the figure readably and ease in and out.
#include <gtest/gtest.h>

#include "CharacterCust/CharacterModelLibrary.h"
#include "engine/Animator.h"
#include "engine/FigureAnimator.h"
#include "engine/Rig.h"
#include "game/GameTestSupport.h"

namespace {

namespace CC = Korvani::CharacterCust;
constexpr float kDt = 1.0f / 60.0f;

// Poses one figure by hand: a test sets an Animator parameter, Run advances the FigureAnimator in
// fixed steps, and the bones of the rig are read back. No scene or runtime takes part, so the
// figure moves only when a test steps it.
class FigurePoses : public ::testing::Test {
  protected:
    FigurePoses() : figure_(Engine::GameObject::CreateDetached("figure")) {
        // a copy of a real figure's components, outside any scene
        const auto& tpl = KorvaniTest::Models().Template("male_0");
        // Components are held by their base type, hence the cast. Only the rig is copied, since
        // the tests look at bones and never at meshes.
        for (const auto& c : tpl.Components()) {
            if (auto* rig = dynamic_cast<const Engine::Rig*>(c.get()))
                figure_->AddComponent<Engine::Rig>(*rig);
        }
        // The rig is already attached when the two animators are added, and rig_ is looked up on
        // the new figure, so the tests read the copy and not the shared template.
        animator_ = &figure_->AddComponent<Engine::Animator>();
        figureAnimator_ = &figure_->AddComponent<Engine::FigureAnimator>();
        rig_ = figure_->GetComponent<Engine::Rig>();
    }
    void Run(float seconds) {
        // Run(kDt) makes exactly one step: t is 0 at first and equals kDt at the next check.
        // Longer times are rounded up to whole steps.
        for (float t = 0; t < seconds; t += kDt)
            figureAnimator_->Step(kDt);
    }
    const Engine::Bone& BoneOf(const char* name) const {
        // A negative index from Find would become a huge one in the cast, and at() would throw
        // instead of reading outside the vector.
        return rig_->bones.at(static_cast<std::size_t>(rig_->Find(name)));
    }
    // Forward reach (+z) of a hanging limb: > 0 swung forward, < 0 swung back.
    float Swing(const char* bone) const { return BoneOf(bone).rotation.Rotate({0, -1, 0}).z; }

    // Owns the figure; the three raw pointers below point at its components and live as long as it
    // does.
    std::unique_ptr<Engine::GameObject> figure_;
    Engine::Animator* animator_ = nullptr;
    Engine::FigureAnimator* figureAnimator_ = nullptr;
    Engine::Rig* rig_ = nullptr;
};

TEST_F(FigurePoses, WalkingSwingsLegsBothWaysWithArmsOpposite) {
    animator_->SetFloat("Move", 4.5f);
    // Half a second lets the walk ease in before any sample is taken.
    Run(0.5f);
    // The limits start at the wrong ends of the range from -1 to 1, so that the first sample
    // replaces both.
    float legMin = 1, legMax = -1;
    int opposite = 0, samples = 0;
    // Ninety single steps cover one and a half seconds of walking.
    for (int i = 0; i < 90; ++i) {
        Run(kDt);
        const float leg = Swing("upperLeg.L");
        legMin = std::min(legMin, leg);
        legMax = std::max(legMax, leg);
        // Near the vertical the sign says little, so only clear swings count. Swing is the sine of
        // the tilt for a limb turning forward or back, which makes 0.15 about 9 degrees.
        if (std::abs(leg) > 0.15f) {
            ++samples;
            if ((leg > 0) != (Swing("upperArm.L") > 0))
                ++opposite;
        }
    }
    EXPECT_LT(legMin, -0.3f);
    EXPECT_GT(legMax, 0.3f);
    // Without this check, a leg that never swung far enough would give 0 == 0 below and pass.
    ASSERT_GT(samples, 10);
    EXPECT_EQ(opposite, samples);
    EXPECT_GT(figureAnimator_->WalkPhase(), 0.0f);
}

TEST_F(FigurePoses, StoppingEasesBackToStandingAndABoolMoveWalksToo) {
    animator_->SetBool("Move", true);
    Run(1.0f);
    // Read in mid-walk, so that the comparison shows the phase still advancing and not merely
    // having left zero.
    const float phase = figureAnimator_->WalkPhase();
    Run(0.2f);
    EXPECT_GT(figureAnimator_->WalkPhase(), phase);
    animator_->SetBool("Move", false);
    // The pose eases out, so the legs need time to come to rest; 0.02 is a tilt of about one
    // degree.
    Run(1.5f);
    EXPECT_LT(std::abs(Swing("upperLeg.L")), 0.02f);
    EXPECT_LT(std::abs(Swing("upperLeg.R")), 0.02f);
}

TEST_F(FigurePoses, SittingBendsTheLegsAndLowersTheHipsThenStandsUp) {
    animator_->SetBool("Sit", true);
    Run(1.0f);
    // 0.95 is the sine of about 72 degrees.
    EXPECT_GT(Swing("upperLeg.L"), 0.95f);  // thighs straight forward
    EXPECT_LT(BoneOf("hips").offset.y, -0.35f);
    animator_->SetBool("Sit", false);
    Run(1.5f);
    EXPECT_LT(std::abs(Swing("upperLeg.L")), 0.02f);
    EXPECT_NEAR(BoneOf("hips").offset.y, 0.0f, 0.01f);
}

TEST_F(FigurePoses, EveryOtherParameterHasItsOwnPose) {
    // Flattens a pose into 19 numbers: x, y and z of the rotation of six bones, and the height of
    // the hips. The order is fixed, so entry i means the same thing in each pose.
    auto armsAndHips = [&] {
        std::vector<float> v;
        for (const char* b :
             {"upperArm.L", "lowerArm.L", "upperArm.R", "lowerArm.R", "head", "hips"}) {
            const Engine::Quat q = BoneOf(b).rotation;
            v.insert(v.end(), {q.x, q.y, q.z});
        }
        v.push_back(BoneOf("hips").offset.y);
        return v;
    };
    // The reference is taken after a second of standing, by the same route as the poses.
    Run(1.0f);
    const std::vector<float> idle = armsAndHips();
    std::vector<std::vector<float>> poses;
    for (const char* name : {"Read", "Discuss", "Kiss", "Express love", "Beat", "Fall"}) {
        animator_->SetBool(name, true);
        Run(1.0f);
        poses.push_back(armsAndHips());
        float change = 0;
        // Sums the absolute differences over all 19 numbers, so a pose may pass through one large
        // change or several small ones.
        for (std::size_t i = 0; i < idle.size(); ++i)
            change += std::abs(poses.back()[i] - idle[i]);
        EXPECT_GT(change, 0.5f) << name;
        animator_->SetBool(name, false);
        // Eases back to standing, so that the next pose is not measured with remains of this one.
        Run(1.5f);
    }
    // lying on the ground: the torso points backwards and the hips are low
    animator_->SetBool("Fall", true);
    Run(1.5f);
    // The up axis of the hips keeps less than 0.1 of its height, which means a tilt of more than
    // 84 degrees.
    EXPECT_LT(BoneOf("hips").rotation.Rotate({0, 1, 0}).y, 0.1f);
    EXPECT_LT(BoneOf("hips").offset.y, -0.6f);
}

TEST_F(FigurePoses, StandingStillBreathesAndShiftsItsWeightAtItsOwnRhythm) {
    // over ten seconds the hips slide from one foot to the other and the chest moves
    float left = 0, right = 0;
    // A copy, not a reference; otherwise the chest would be compared with itself.
    Engine::Quat chest = BoneOf("chest").rotation;
    bool breathes = false;
    for (int i = 0; i < 600; ++i) {
        Run(kDt);
        // Both extremes start at 0, the middle, so each bound below needs a real shift to its own
        // side.
        left = std::min(left, BoneOf("hips").offset.x);
        right = std::max(right, BoneOf("hips").offset.x);
        breathes = breathes || !(BoneOf("chest").rotation == chest);
    }
    EXPECT_LT(left, -0.015f);
    EXPECT_GT(right, 0.015f);
    EXPECT_TRUE(breathes);
    // another figure is at another point of its rhythm
    auto other = Engine::GameObject::CreateDetached("another figure");
    // The second rig starts from the first one's present bones, so the two figures do not differ
    // in their skeletons.
    other->AddComponent<Engine::Rig>(*rig_);
    other->AddComponent<Engine::Animator>();
    auto& animator = other->AddComponent<Engine::FigureAnimator>();
    for (int i = 0; i < 60; ++i) {
        animator.Step(kDt);
        figureAnimator_->Step(kDt);
    }
    const Engine::Rig& otherRig = *other->GetComponent<Engine::Rig>();
    EXPECT_NE(otherRig.bones.at(static_cast<std::size_t>(otherRig.Find("hips"))).offset.x,
              BoneOf("hips").offset.x);
}

TEST_F(FigurePoses, AFallenFigureLiesBehindWhereItStood) {
    animator_->SetBool("Fall", true);
    Run(1.5f);
    // Forward is +z, so a negative offset means the hips lie behind the standing point.
    EXPECT_LT(BoneOf("hips").offset.z, -0.7f);  // about a leg's length: the feet stay put
}

}  // namespace
