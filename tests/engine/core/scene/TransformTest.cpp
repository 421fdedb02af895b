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
    ExpectNear(t->LocalPosition(), {-4, 1, 1});
    t->SetParent(b, false);
    ExpectNear(t->Position(), {-4, 1, 1});
    t->SetParent(t);  // a cycle is refused
    EXPECT_EQ(t->Parent(), b);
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
    EXPECT_TRUE(deep->GetGameObject()->ActiveSelf());
}

}  // namespace
