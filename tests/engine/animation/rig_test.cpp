/*
 * Builds small rigs from XML text in memory and checks what reading, sampling and solving them
 * give. The tests share one arm, with a body, an upper bone 3 long, a lower one 4 long and a hand,
 * and append their own poses, clips or mistakes to it. Clips are sampled into a pose by time,
 * while limbs are solved from a pose into placed bones.
 */
#include "base/xml.h"
#include "engine/animation/skeleton/rig.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

Rig ArmWith(const std::string& more) {
    return Rig::Read("Arm", [&](const std::string&) {
        return R"(<Rig>
            <Bone name="body"><Bone name="arm"><Bone name="forearm" at="0 3"/></Bone><Bone name="hand" at="0 7"/></Bone>
            <Limb upper="arm" lower="forearm" end="hand" length="4" bend="1"/>
            <Slot bone="hand" name="tool" sprite="{weapon}"/>)" +
               more + "</Rig>";
    });
}

TEST(Rig, KeysBuildOnEachOtherAndRunBackToTheFirst) {
    const Rig rig = ArmWith(R"(<Pose name="up" hand="0 -4 90"/>
        <Clip name="wave greet" length="4" ease="linear">
          <Key t="0" hand="0 0"/><Key t="1" pose="up" tool="fan"/><Key t="2" hand="8 -4"/>
        </Clip>)");
    // Heights and angles change sign on reading: at 0.5 the hand is halfway to the written "0 -4
    // 90", so at 2 and -45. The key at 2 gives no angle and keeps the 90 before it. Time 3 is
    // halfway back to the first key, and 9 stays at the end instead of looping. Pictures do not
    // blend but hold until the next key.
    const struct {
        float time;
        Vec2 position;
        float angle;
        const char* tool;
    } cases[] = {
        {0.5f, {0, 2}, -45, "{weapon}"}, {2, {8, 4}, -90, "fan"}, {3, {4, 2}, -45, "fan"}, {9, {0, 0}, 0, "{weapon}"}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.time);
        Pose pose;
        rig.FindClip("greet")->Sample(expected.time, pose);
        EXPECT_EQ(pose.bones[rig.FindBone("hand")].position, expected.position);
        EXPECT_EQ(pose.bones[rig.FindBone("hand")].angle, expected.angle);
        EXPECT_EQ(rig.pictures[pose.pictures[0]], expected.tool);
    }
}

TEST(Rig, ALimbReachesItsEndOrComesAsNearAsItCan) {
    const Rig rig = ArmWith("");
    const int hand = rig.FindBone("hand");
    // The arm reaches 3 + 4 = 7 at most, so a wish for 20 ends at 7, and 4 - 3 = 1 when folded,
    // which is where a body of no width leaves it.
    const struct {
        Vec2 wanted;
        float mirror;
        Vec2 reached;
    } cases[] = {{{-5, 0}, 1, {-5, 0}}, {{2, 3}, -1, {-2, 3}}, {{0, 20}, 1, {0, 7}}, {{2, 3}, 0, {0, 1}}};
    for (const auto& [wanted, mirror, reached] : cases) {
        Pose pose = rig.setup;
        pose.bones[0].scale.x = mirror;
        pose.bones[hand].position = wanted;
        std::vector<Affine> placed;
        rig.Solve(pose, placed);
        EXPECT_NEAR(placed[hand].origin.x, reached.x, 0.01) << wanted.ToString();
        EXPECT_NEAR(std::abs(placed[hand].origin.y), reached.y, 0.01) << wanted.ToString();
    }
}

TEST(Rig, MistakesAreReportedWithTheirPlace) {
    for (const char* mistake : {
             R"(<Clip name="a" length="1"><Key t="0" tail="3"/></Clip>)",
             R"(<Clip name="a" length="1"><Key t="0" pose="none"/></Clip>)",
             R"(<Clip name="a" length="1"><Key t="0"/><Key t="0"/></Clip>)",
             R"(<Clip name="a" length="1"><Key t="0"/><Key t="2"/></Clip>)",
             R"(<Clip name="a" length="1"/>)",
             R"(<Clip name="a a" length="1"><Key t="0"/></Clip>)",
             R"(<Clip name="a" length="1"><Key t="0"/></Clip><Bone name="late"/>)",
         }) {
        // The first rule broken must stop the reading, be it an unknown bone or pose, a repeated
        // or late key, a clip without keys, a name given twice or a bone after a clip.
        EXPECT_THAT([&] { ArmWith(mistake); }, testing::ThrowsMessage<ContentError>(testing::StartsWith("Arm.xml:4")))
            << mistake;
    }
}

} // namespace
