/*
 * Exercises the scene helpers on a small node tree under one root: the walk over nodes, the
 * coordinate setters, the bulk rigid body calls and the sampling of an animation clip. The tests
 * build the nodes they need by path through the fixture, apply a helper and read the result back
 * from the nodes or components.
 */
#include "engine/render/texture.h"
#include "framework/runtime/scene/body_extensions.h"
#include "framework/runtime/scene/node_extensions.h"
#include "framework/runtime/scene/scene_object_helper.h"
#include "support/scene_test.h"

namespace Brask {
namespace {

using namespace CustomExtensions;

struct SceneExtensionsTest : SceneTest {
    // The last argument creates whatever part of the path is missing, so "A/A2" reuses the A that
    // "A/A1" brought into being.
    Ref<Node> At(std::string_view path) { return SceneObjectHelper::FindSceneObject(m_Root, path, true); }

    Ref<Node> m_Root = Node::Create("Root");
};

TEST_F(SceneExtensionsTest, VisitsBreadthFirst) {
    for (const char* path : {"A/A1", "A/A2", "B"}) At(path);
    std::string visited;
    IterateSceneObject(*m_Root, [&](Node& node) { visited += node.name() + " "; });
    EXPECT_EQ(visited, "Root A B A1 A2 ");
}

TEST_F(SceneExtensionsTest, EachSetterReplacesOneCoordinateInItsOwnSpace) {
    struct Case {
        void (*set)(Node&, float);
        bool isLocal;
        Vec3 expected;
    };
    // The child stands at (1, 2, 3) under a parent at (10, 20, 30).
    const Case cases[] = {
        {SetX, false, {9, 22, 33}},   {SetY, false, {11, 9, 33}},   {SetZ, false, {11, 22, 9}},
        {SetLocalX, true, {9, 2, 3}}, {SetLocalY, true, {1, 9, 3}}, {SetLocalZ, true, {1, 2, 9}},
    };
    m_Root->SetPosition({10, 20, 30});
    const Ref<Node> child = At("Child");
    for (const Case& c : cases) {
        // A setter leaves the child moved, so the start is restored for every case; SetX, for one,
        // turns world (11, 22, 33) into (9, 22, 33).
        child->SetLocalPosition({1, 2, 3});
        c.set(*child, 9);
        EXPECT_EQ(c.isLocal ? child->localPosition() : child->position(), c.expected);
    }
}

TEST_F(SceneExtensionsTest, FreesAndPushesOnlyActiveBodiesThatNeedNotStayKinematic) {
    const auto loose = At("A/Loose")->AddComponent<RigidBody>(), pinned = At("Pinned")->AddComponent<RigidBody>(),
               hidden = At("Hidden")->AddComponent<RigidBody>();
    pinned->node().SetTag("StayKinematic");
    SetRigidBodiesKinematic(*m_Root, true);
    // Hidden only after the first call, so this body is already kinematic and shows whether the
    // second call skipped it.
    hidden->node().SetActive(false);

    SetRigidBodiesKinematic(*m_Root, false);
    AddRigidBodiesForce(*m_Root, 1, 2, 3, ForceMode::Impulse);
    EXPECT_EQ(loose->appliedForces[ForceMode::Impulse], Vec3(1, 2, 3));
    EXPECT_TRUE(pinned->isKinematic);
    EXPECT_TRUE(hidden->isKinematic);
}

TEST_F(SceneExtensionsTest, ASampledClipStandsStillAndPlaysOnFromThere) {
    Animation& animation = *m_Root->AddComponent<Animation>();
    SampleAnim(animation, "bow", 0.5f);
    EXPECT_EQ(animation.speed, 0);
    PlayAnim(animation, "bow");
    EXPECT_EQ(animation.speed, 1);
    EXPECT_EQ(animation.normalizedTime, 0.5f);
}

} // namespace
} // namespace Brask
