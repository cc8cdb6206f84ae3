/*
 * Casts rays at box colliders in an empty scene and compares the hits with distances worked out by
 * hand. The cases cover order along the ray, reach, disabled or inactive boxes, rotation, a scaled
 * parent and a ray that starts inside a box. Each collider gets its place from its object's
 * transform, so the tests move objects and never set world bounds.
 */
#include "engine/Physics.h"

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"

namespace {

using Engine::BoxCollider;
using Engine::GameObject;
using Engine::Physics;
using Engine::Quat;
using Engine::Ray;
using Engine::RaycastHit;
using Engine::Vec3;

class PhysicsTest : public EngineTest::RuntimeTest {
  protected:
    // The box is centred on its position: z = 5 with size 2 spans z 4 to 6. The collider is
    // returned so that a test can alter it further.
    BoxCollider& Box(const std::string& name, Vec3 position, Vec3 size) {
        GameObject& o = ActiveScene().CreateObject(name);
        o.transform.localPosition = position;
        auto& c = o.AddComponent<BoxCollider>();
        c.size = size;
        return c;
    }
    void SetUp() override { LoadEmpty(); }
};

TEST_F(PhysicsTest, NearestBoxIsHitFirst) {
    // The far box is created first, so returning hits in order of creation would fail.
    BoxCollider& far = Box("far", {0, 0, 10}, {2, 2, 2});
    BoxCollider& near = Box("near", {0, 0, 5}, {2, 2, 2});
    const Ray ray{{0, 0, 0}, {0, 0, 1}};
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ActiveScene(), ray, hit));
    EXPECT_EQ(hit.collider, &near);
    EXPECT_NEAR(hit.distance, 4, 1e-4f);
    EXPECT_NEAR(hit.point.z, 4, 1e-4f);
    const auto all = Physics::RaycastAll(ActiveScene(), ray);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].collider, &far);
    // The near face is at distance 4, just beyond the limit of 3.5.
    EXPECT_FALSE(Physics::Raycast(ActiveScene(), ray, hit, 3.5f));  // out of reach
}

TEST_F(PhysicsTest, DisabledCollidersAndInactiveObjectsAreIgnored) {
    // Both ignored boxes stand in front of the one expected, one switched off by its component and
    // the other by its object.
    Box("off", {0, 0, 3}, {2, 2, 2}).enabled = false;
    Box("hidden", {0, 0, 6}, {2, 2, 2}).gameObject().SetActive(false);
    BoxCollider& back = Box("back", {0, 0, 9}, {2, 2, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ActiveScene(), {{0, 0, 0}, {0, 0, 1}}, hit));
    EXPECT_EQ(hit.collider, &back);
}

TEST_F(PhysicsTest, RotatedBoxIsHitWhereItLies) {
    BoxCollider& plank = Box("plank", {0, 0, 0}, {4, 1, 0.5f});
    plank.transform().localRotation = Quat::Yaw(90);  // now 0.5 wide along x, 4 long along z
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ActiveScene(), {{0, 0, -10}, {0, 0, 1}}, hit));
    // The plank now reaches back to z = -2, so 10 - 2 = 8; unrotated, it would be hit at 9.75.
    EXPECT_NEAR(hit.distance, 8, 1e-3f);
    // x = 1.5 lies within the unrotated half-length of 2 but outside the rotated half-width of
    // 0.25.
    EXPECT_FALSE(Physics::Raycast(ActiveScene(), {{1.5f, 0, -10}, {0, 0, 1}}, hit));
    ASSERT_TRUE(Physics::Raycast(ActiveScene(), {{-10, 0, 1.5f}, {1, 0, 0}}, hit));
    EXPECT_NEAR(hit.point.x, -0.25f, 1e-3f);
}

TEST_F(PhysicsTest, ColliderFollowsItsCentreAndTheParentsScale) {
    GameObject& parent = ActiveScene().CreateObject("sofa");
    parent.transform.localPosition = {5, 0, 0};
    parent.transform.localScale = {2, 2, 2};
    GameObject& seat = parent.CreateChild("seat");
    auto& c = seat.AddComponent<BoxCollider>();
    // The parent's scale of 2 doubles both the box and this offset, putting the centre at y = 2.
    c.center = {0, 1, 0};  // world box x 4..6, y 1..3
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ActiveScene(), {{5.9f, 10, 0}, {0, -1, 0}}, hit));
    EXPECT_EQ(hit.collider, &c);
    EXPECT_NEAR(hit.point.y, 3, 1e-3f);
    // The top face is at y = 3 and the ray starts at 10, so the distance is 10 - 3 = 7.
    EXPECT_NEAR(hit.distance, 7, 1e-3f);
    EXPECT_FALSE(Physics::Raycast(ActiveScene(), {{6.1f, 10, 0}, {0, -1, 0}}, hit));
    ASSERT_TRUE(Physics::Raycast(ActiveScene(), {{5, 2, 0}, {0, -1, 0}}, hit));  // from inside
    EXPECT_NEAR(hit.distance, 0, 1e-4f);
}

}  // namespace
