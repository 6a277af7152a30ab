#include "game/shell/widgets/clear_of_hud.h"

#include "engine/input/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "framework/ui/manager/ui_mgr.h"
#include "game/model/ui_id.h"
#include "game/shell/panels/main_menu_panel.h"

namespace Moxhaven::Game {

namespace {

constexpr float kGap = 4;  ///< Screen pixels between a thing and the display.
constexpr int kPasses = 3; ///< Out from under one part may be under another.
/// Pixels of clearance given up for each pixel beside a part: a thing passing a corner slides round it.
constexpr float kSlope = 1;
/// World units: the smallest building stands about 1.8 high, and a bubble moved farther reads as another's.
constexpr float kReach = 1.5f;

/// The way a part pushes: away from the edge of the screen it stands nearest, as a share of the screen's size.
Vec2 WayOut(const Rect& part, const Rect& screen) {
    const float left = (part.center().x - screen.x) / screen.width;
    const float low = (part.center().y - screen.y) / screen.height;
    const float nearest = std::min({left, 1 - left, low, 1 - low});
    if (nearest == 1 - low) return {0, -1};
    if (nearest == low) return {0, 1};
    return {nearest == left ? 1.0f : -1.0f, 0};
}

/// The lowest and the highest of a rectangle along an axis.
std::pair<float, float> Span(const Rect& rect, Vec2 axis) {
    const float a = Dot(rect.min(), axis), b = Dot(rect.max(), axis);
    return {std::min(a, b), std::max(a, b)};
}

/// How far `thing` must go along `way` to be clear of `part`, less the slope for how far beside the part it lies.
float PushOut(const Rect& thing, const Rect& part, Vec2 way) {
    const Vec2 across{std::abs(way.y), std::abs(way.x)};
    const auto [thingLow, thingHigh] = Span(thing, across);
    const auto [partLow, partHigh] = Span(part, across);
    const float beside = std::max({0.0f, partLow - thingHigh, thingLow - partHigh});
    return std::max(0.0f, Span(part, way).second + kGap - kSlope * beside - Span(thing, way).first);
}

Rect Moved(Rect rect, Vec2 by) {
    return {rect.x + by.x, rect.y + by.y, rect.width, rect.height};
}

/// Each that is on, in the order it came on: of two moved onto each other at once, the one that came on first stays.
std::vector<ClearOfHud*>& Running() {
    static std::vector<ClearOfHud*> running;
    return running;
}

bool g_KeepingApart = false; ///< This frame's `KeepApart` is waiting.

} // namespace

std::optional<Vec2> ClearingMove(Rect thing, std::span<const Rect> kept, Rect screen, float reach) {
    Vec2 total;
    for (int pass = 0; pass < kPasses; ++pass)
        for (const Rect& part : kept) {
            const Vec2 way = WayOut(part, screen);
            total += way * PushOut(Moved(thing, total), part, way);
        }
    const Rect moved = Moved(thing, total);
    if (total.Length() > reach || std::ranges::any_of(kept, [&](const Rect& part) { return part.Overlaps(moved); }))
        return std::nullopt;
    return total;
}

Rect ClearOfHud::HomeBounds() const {
    // Where it stands now, taken back by what the last frame moved it.
    const Node* parent = node().parent();
    const Vec3 home = parent ? parent->TransformPoint(m_Home) : m_Home;
    const Vec3 back = home - node().position();
    Rect bounds{node().position().x, node().position().y};
    if (const Collider* collider = node().PeekComponent<Collider>()) {
        bounds = collider->bounds();
    } else if (const SpriteRenderer* sprite = node().PeekComponent<SpriteRenderer>()) {
        const Rect drawn = sprite->bounds();
        bounds = Rect::FromCorners(node().localToWorld().Point(drawn.min()), node().localToWorld().Point(drawn.max()));
    }
    return Moved(bounds, back.xy());
}

void ClearOfHud::WhenEnabled() {
    m_Home = node().localPosition();
    m_HomeOnScreen = m_OnScreen = {};
    m_ClearOfHud = true;
    Running().push_back(this);
}

void ClearOfHud::WhenDisabled() {
    std::erase(Running(), this);
    node().SetLocalPosition(m_Home);
    Show(true);
}

void ClearOfHud::Show(bool shown) {
    if (m_Hidden != shown) return;
    m_Hidden = !shown;
    if (const Ref<Collider> collider = GetComponent<Collider>()) collider->SetEnabled(shown);
    for (const Ref<SpriteRenderer>& sprite : GetComponentsInChildren<SpriteRenderer>(true)) sprite->SetEnabled(shown);
}

void ClearOfHud::KeepApart() {
    g_KeepingApart = false;
    // Those shown already first, so that of two moved onto each other the one that was there stays.
    std::vector<ClearOfHud*> order = Running();
    std::ranges::stable_sort(order, {}, &ClearOfHud::m_Hidden);
    std::vector<const ClearOfHud*> shown;
    for (ClearOfHud* each : order) {
        // It keeps off where each other belongs, shown or not, and off each moved one that is shown. Hidden, it comes
        // up only with room about it, so it does not come and go as it slips between others.
        const Rect& at = each->m_OnScreen;
        const Rect room = at.Expanded(each->m_Hidden ? std::min(at.width, at.height) : 0);
        const auto on = [&](const ClearOfHud* other, const Rect& there) {
            return other != each && room.Overlaps(there) && !each->m_HomeOnScreen.Overlaps(other->m_HomeOnScreen);
        };
        const bool onAnother =
            std::ranges::any_of(order, [&](const ClearOfHud* other) { return on(other, other->m_HomeOnScreen); }) ||
            std::ranges::any_of(shown, [&](const ClearOfHud* other) { return on(other, other->m_OnScreen); });
        each->Show(each->m_ClearOfHud && !(each->moved() && onAnother));
        if (each->moved() && !each->m_Hidden) shown.push_back(each);
    }
}

void ClearOfHud::AfterFrame() {
    Vec3 wanted = m_Home;
    bool shown = true;
    m_HomeOnScreen = m_OnScreen = {};
    const Camera* camera = Camera::Main();
    const auto hud = UIMgr::S().FindPanel(UIID::MainMenuPanel).As<MainMenuPanel>();
    if (camera && hud && hud->node().activeInHierarchy()) {
        const Rect world = HomeBounds();
        const Rect screen =
            Rect::FromCorners(camera->WorldToScreenPoint(world.min()), camera->WorldToScreenPoint(world.max()));
        const std::optional<Vec2> move = ClearingMove(
            screen, hud->CoveredRects(), Rect::FromCorners({}, Screen::size()), kReach * camera->pixelsPerUnit());
        const Vec2 worldMove = camera->ScreenToWorldPoint(screen.center() + move.value_or(Vec2{})) -
                               camera->ScreenToWorldPoint(screen.center());
        shown = move.has_value() && worldMove.y >= -drop;
        m_HomeOnScreen = screen;
        m_OnScreen = Moved(screen, move.value_or(Vec2{}));
        const Node* parent = node().parent();
        const Vec2 localMove = parent ? parent->localToWorld().Inverse().Direction(worldMove) : worldMove;
        wanted += Vec3{localMove.x, localMove.y, 0};
    }
    if (wanted != node().localPosition()) node().SetLocalPosition(wanted);
    m_ClearOfHud = shown;
    if (!std::exchange(g_KeepingApart, true)) Scene::AtFrameEnd(&ClearOfHud::KeepApart);
}

} // namespace Moxhaven::Game
