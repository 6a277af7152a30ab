// How the sect's stairs are drawn among the things that stand by them.

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "game/disciples/sect_stairs.h"
#include "game/disciples/sect_test.h"

#include <fmt/core.h>

namespace Moxhaven::Game {
namespace {

using SectStairs = SectTest;

TEST_F(SectStairs, NoLampStandsOnAStairsStepsOrRails) {
    // The rails' posts rise this far above where they meet the steps; a stair's middle is known to a tenth.
    constexpr float kPosts = 0.45f, kEach = 0.02f, kNear = 0.1f;
    const Ref<Node> lamps = Scene::Find("StoneLamp");
    ASSERT_TRUE(lamps);
    const std::vector<Stair> stairs = StairsOfTheSect();
    ASSERT_EQ(stairs.size(), 3u);
    int seen = 0;
    for (const Ref<SpriteRenderer>& lamp : lamps->GetComponentsInChildren<SpriteRenderer>()) {
        ++seen;
        const Rect bounds = lamp->sprite->bounds();
        const Affine& toWorld = lamp->node().localToWorld();
        const Rect drawn = Rect::FromCorners(toWorld.Point(bounds.min() / PIXELS_PER_UNIT),
                                             toWorld.Point(bounds.max() / PIXELS_PER_UNIT));
        const auto covers = [&](Vec2 at) {
            return drawn.Contains(at) &&
                   lamp->sprite->AlphaAt({(at.x - drawn.x) / drawn.width, (at.y - drawn.y) / drawn.height}) > 0.5f;
        };
        for (const Stair& stair : stairs) {
            const Vec2 up = (stair.head - stair.foot).Normalized(), right{up.y, -up.x};
            int covered = 0;
            // The steps between the rails, and the rails with their posts, from the stair's foot to its head.
            for (float along = 0.5f; along <= stair.Length() - 0.5f; along += kEach)
                for (float aside = -stair.rails - kNear; aside <= stair.rails + kNear + kEach / 2; aside += kEach) {
                    const Vec2 base = stair.foot + up * along + right * aside;
                    const bool rail = std::abs(aside) > stair.rails - kNear;
                    for (float rise = 0; rise <= (rail ? kPosts : 0) + kEach / 2; rise += kEach)
                        covered += covers(base + Vec2{0, rise});
                }
            EXPECT_EQ(covered, 0) << fmt::format("the lamp at {:.2f},{:.2f} on the stair from {:.2f},{:.2f}",
                                                 lamp->node().position().x, lamp->node().position().y, stair.foot.x,
                                                 stair.foot.y);
        }
    }
    EXPECT_EQ(seen, 4);
}

} // namespace
} // namespace Moxhaven::Game
