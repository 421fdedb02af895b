/*
 * Checks how world and local poses stay consistent through a hierarchy of transforms, and how
 * children are ordered, found and deactivated. Most positions are chosen so that a 90 degree turn
 * about Y, which takes +Z to +X, gives whole numbers.
 */
#include <gtest/gtest.h>

#include "engine/core/scene/GameObject.h"
#include "support/EngineFixture.h"
#include "support/VectorAsserts.h"

using namespace engine;

namespace {

using testsupport::ExpectNear;

using TransformTest = testsupport::EngineFixture;

TEST_F(TransformTest, ChildFollowsParentPose) {
    auto* parent = GameObject::Create("parent")->GetTransform();
    auto* child = GameObject::Create("child", parent)->GetTransform();
    parent->SetPosition({10, 0, 0});
    parent->SetRotation(Quaternion::Euler(0, 90, 0));
    parent->SetLocalScale({2, 2, 2});
    child->SetLocalPosition({0, 0, 1});
    // Scale, then rotation, then position: (0, 0, 1) doubles to (0, 0, 2), turns to (2, 0, 0) and
    // moves by 10 to (12, 0, 0).
    ExpectNear(child->Position(), {12, 0, 0});
    ExpectNear(child->Forward(), Vector3::right());
    ExpectNear(child->LossyScale(), {2, 2, 2});
    ExpectNear(parent->InverseTransformPoint(child->Position()), {0, 0, 1});
}

TEST_F(TransformTest, ReparentKeepsWorldPoseOrLocalPose) {
    auto* a = GameObject::Create("a")->GetTransform();
    auto* b = GameObject::Create("b")->GetTransform();
    auto* t = GameObject::Create("t")->GetTransform();
    a->SetPosition({5, 0, 0});
    t->SetPosition({1, 1, 1});
    t->SetParent(a);
    ExpectNear(t->Position(), {1, 1, 1});
    // SetParent keeps the world pose by default, so the local x becomes 1 - 5 = -4.
    ExpectNear(t->LocalPosition(), {-4, 1, 1});
    t->SetParent(b, false);
    // With false the local pose is kept instead; "b" sits at the origin, so the same numbers are
    // now the world position.
    ExpectNear(t->Position(), {-4, 1, 1});
    t->SetParent(t);  // a cycle is refused
    EXPECT_EQ(t->Parent(), b);
}

// World values a child keeps from its parent follow every later move of an ancestor and a re-parent.
TEST_F(TransformTest, WorldSettersFollowAncestorMoves) {
    auto* top = GameObject::Create("top")->GetTransform();
    auto* mid = GameObject::Create("mid", top)->GetTransform();
    auto* leaf = GameObject::Create("leaf", mid)->GetTransform();
    leaf->SetPosition({1, 0, 0});
    leaf->SetRotation(Quaternion::identity());
    top->SetPosition({0, 5, 0});
    top->SetRotation(Quaternion::Euler(0, 90, 0));
    ExpectNear(leaf->Forward(), Vector3::right());
    // The same world values as before the move, but they now need other local ones, worked out
    // from the ancestors' new pose.
    leaf->SetPosition({1, 0, 0});
    leaf->SetRotation(Quaternion::identity());
    ExpectNear(leaf->Position(), {1, 0, 0});
    ExpectNear(leaf->Forward(), Vector3::forward());
    // The point is one unit along +Z from "mid"; undoing the turn takes +Z to -X.
    ExpectNear(mid->InverseTransformPoint({0, 5, 1}), {-1, 0, 0});

    mid->SetLocalScale({2, 2, 2});
    leaf->SetPosition({2, 5, 0});
    // The offset from "mid" is (2, 0, 0); undoing the turn gives (0, 0, 2), and dividing by the
    // scale of 2 gives (0, 0, 1).
    ExpectNear(leaf->LocalPosition(), {0, 0, 1});
    auto* other = GameObject::Create("other")->GetTransform();
    other->SetPosition({-3, 0, 0});
    leaf->SetParent(other);
    leaf->SetPosition({0, 0, 0});
    ExpectNear(leaf->LocalPosition(), {3, 0, 0});
    // The re-parent kept the world rotation, and moving the leaf does not touch it.
    ExpectNear(leaf->Forward(), Vector3::forward());
}

TEST_F(TransformTest, SiblingsFindAndDeactivationThroughParent) {
    auto* root = GameObject::Create("root")->GetTransform();
    auto* a = GameObject::Create("a", root)->GetTransform();
    auto* b = GameObject::Create("b", root)->GetTransform();
    auto* deep = GameObject::Create("deep", b)->GetTransform();
    a->SetAsLastSibling();
    EXPECT_EQ(root->GetChild(0), b);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    EXPECT_EQ(root->Find("b/deep"), deep);
    EXPECT_EQ(root->Find("b/none"), nullptr);
    root->GetGameObject()->SetActive(false);
    EXPECT_FALSE(deep->GetGameObject()->ActiveInHierarchy());
    // Deactivating the root leaves the own flag of a descendant as it was, so it can return with
    // the root.
    EXPECT_TRUE(deep->GetGameObject()->ActiveSelf());
}

}  // namespace
