#include "game/shell/widgets/clear_of_hud.h"

#include "engine/input/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "framework/ui/manager/ui_mgr.h"
#include "game/model/ui_id.h"
#include "game/shell/panels/main_menu_panel.h"

#include <array>

namespace Moxhaven::Game {

namespace {

constexpr float kGap = 4;  ///< Screen pixels between a thing and the display.
constexpr int kPasses = 3; ///< Out from under one part may be under another.

/// The four ways out from under `kept`, each the least move.
std::array<Vec2, 4> WaysOut(const Rect& thing, const Rect& kept) {
    return {Vec2{0, kept.max().y + kGap - thing.y}, Vec2{0, kept.y - kGap - thing.max().y},
            Vec2{kept.max().x + kGap - thing.x, 0}, Vec2{kept.x - kGap - thing.max().x, 0}};
}

Rect Moved(Rect rect, Vec2 by) {
    return {rect.x + by.x, rect.y + by.y, rect.width, rect.height};
}

} // namespace

Vec2 ClearingMove(Rect thing, std::span<const Rect> kept, Rect screen) {
    Vec2 total;
    if (!screen.Contains(thing.center())) return total;
    for (int pass = 0; pass < kPasses; ++pass) {
        const Rect now = Moved(thing, total);
        const auto under = std::ranges::find_if(kept, [&](const Rect& part) { return part.Overlaps(now); });
        if (under == kept.end()) break;
        std::optional<Vec2> best;
        for (const Vec2 way : WaysOut(now, *under))
            if (screen.Contains(Moved(now, way).center()) && (!best || way.Length() < best->Length())) best = way;
        if (!best) break;
        total += *best;
    }
    return total;
}

Rect ClearOfHud::HomeBounds() const {
    // Where it stands now, taken back by what the last frame moved it.
    const Node* parent = node().parent();
    const Vec3 home = parent ? parent->TransformPoint(m_Home) : m_Home;
    const Vec3 back = home - node().position();
    Rect bounds{node().position().x, node().position().y};
    if (const Collider* collider = node().PeekComponent<Collider>())
        bounds = collider->bounds();
    else if (const SpriteRenderer* sprite = node().PeekComponent<SpriteRenderer>())
        bounds = sprite->bounds();
    return {bounds.x + back.x, bounds.y + back.y, bounds.width, bounds.height};
}

void ClearOfHud::AfterFrame() {
    Vec3 wanted = m_Home;
    const Camera* camera = Camera::Main();
    const auto hud = UIMgr::S().FindPanel(UIID::MainMenuPanel).As<MainMenuPanel>();
    if (camera && hud && hud->node().activeInHierarchy()) {
        const Rect world = HomeBounds();
        const Rect screen =
            Rect::FromCorners(camera->WorldToScreenPoint(world.min()), camera->WorldToScreenPoint(world.max()));
        const Vec2 move = ClearingMove(screen, hud->CoveredRects(), Rect::FromCorners({}, Screen::size()));
        const Vec2 worldMove =
            camera->ScreenToWorldPoint(screen.center() + move) - camera->ScreenToWorldPoint(screen.center());
        const Node* parent = node().parent();
        const Vec2 localMove = parent ? parent->localToWorld().Inverse().Direction(worldMove) : worldMove;
        wanted += Vec3{localMove.x, localMove.y, 0};
    }
    if (wanted != node().localPosition()) node().SetLocalPosition(wanted);
}

} // namespace Moxhaven::Game
