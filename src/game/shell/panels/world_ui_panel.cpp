#include "game/shell/panels/world_ui_panel.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_rect.h"
#include "framework/runtime/pools/scene_node_pool_mgr.h"
#include "framework/runtime/scene/helper_scene.h"
#include "framework/runtime/timing/timer.h"
#include "framework/ui/manager/ui_mgr.h"
#include "game/model/event_id.h"
#include "game/model/ui_id.h"
#include "game/shell/panels/main_menu_panel.h"
#include "game/shell/widgets/clear_of_hud.h"

#include <algorithm>
#include <optional>

namespace Moxhaven::Game {
namespace {

constexpr char kPool[] = "WalkTalk";
constexpr float kTalkSeconds = 3;

Rect Moved(Rect rect, Vec2 by) {
    return {rect.x + by.x, rect.y + by.y, rect.width, rect.height};
}

Rect Raised(const Rect& rect, float by) {
    return Moved(rect, {0, by});
}

/// What the HUD covers of the screen, while it is shown.
std::vector<Rect> HudRects() {
    const auto hud = UIMgr::S().FindPanel(UIID::MainMenuPanel).As<MainMenuPanel>();
    return hud && hud->node().activeInHierarchy() ? hud->CoveredRects() : std::vector<Rect>{};
}

/// The least move up or down, in screen pixels, that keeps the area on the screen and clear of those placed, with a
/// gap between; none when there is no such move.
std::optional<float> LeastLift(const Rect& area, const std::vector<Rect>& placed, const Rect& screen, float gap) {
    std::vector<float> lifts{0, screen.y - area.y, screen.max().y - area.max().y};
    for (const Rect& other : placed) {
        lifts.push_back(other.max().y + gap - area.y);
        lifts.push_back(other.y - gap - area.max().y);
    }
    std::ranges::sort(lifts, {}, [](float lift) { return std::abs(lift); });
    const auto fits = [&](float lift) {
        const Rect at = Raised(area, lift);
        const bool onScreen = at.y >= screen.y && at.max().y <= screen.max().y;
        return onScreen && std::ranges::none_of(placed, [&](const Rect& other) {
                   return Raised(at, gap).Overlaps(other) || Raised(at, -gap).Overlaps(other);
               });
    };
    const auto found = std::ranges::find_if(lifts, fits);
    return found == lifts.end() ? std::nullopt : std::optional(*found);
}

} // namespace

void WorldUI_WorkTalk::AfterFrame() {
    WorldUIBindTransform::AfterFrame();
    // What the bubble keeps from the screen's edge.
    constexpr float kMargin = 8;
    UiRect& bubble = UiRect::Of(*m_Bubble);
    const Rect screen = UiRect::Of(*node().parent()).rect();
    const float half = bubble.size().x / 2, speaker = node().localPosition().x;
    const float low = screen.x + kMargin + half, high = screen.max().x - kMargin - half;
    m_Shift = low < high ? std::clamp(speaker, low, high) - speaker : 0;
    Place();
}

void WorldUI_WorkTalk::Place() {
    // What the tail keeps clear of the bubble's rounded corners.
    constexpr float kCorner = 26;
    UiRect &bubble = UiRect::Of(*m_Bubble), &tail = UiRect::Of(*m_Tail);
    const float shift = m_Shift + m_Move.x;
    const float reach = std::max(bubble.size().x / 2 - kCorner, 0.0f);
    bubble.SetAnchoredPosition({shift, bubble.anchoredPosition().y});
    tail.SetAnchoredPosition({std::clamp(-shift, -reach, reach), tail.anchoredPosition().y});
}

Rect WorldUI_WorkTalk::Area() {
    return Moved(UiRect::Of(*m_Bubble).screenRect(), -m_Move * PixelsPerUnit());
}

float WorldUI_WorkTalk::PixelsPerUnit() {
    UiRect& bubble = UiRect::Of(*m_Bubble);
    return bubble.screenRect().height / bubble.rect().height;
}

void WorldUI_WorkTalk::Move(Vec2 by) {
    UiRect& bubble = UiRect::Of(*m_Bubble);
    const Vec2 move = by / PixelsPerUnit();
    bubble.SetAnchoredPosition(bubble.anchoredPosition() + Vec2{0, move.y - m_Move.y});
    m_Move = move;
    Place();
}

void WorldUIPanel::OnUIInit() {
    S = this;
    SceneNodePoolMgr::S().AddPool(kPool, &m_WalkTalk->node(), -1, 5);
    Scene::At(FramePhase::Layout).Add({this, &WorldUIPanel::SpreadTalk});
}

void WorldUIPanel::SpreadTalk() {
    constexpr float kGap = 6; // design pixels
    // World units a bubble may come down out from under the HUD: over its speaker's head, lower would be on the face.
    constexpr float kDrop = 0.45f;
    // The screen's own size: laying the panel out here, to measure it, changes when the panels beside it are laid out.
    const Rect screen = Rect::FromCorners({}, Screen::size());
    const std::vector<Rect> hud = HudRects();
    const Camera* camera = Camera::Main();
    const float drop = camera ? kDrop * camera->pixelsPerUnit() : 0;
    std::vector<Rect> placed = hud;
    for (const Ref<Node>& child : node().Children()) {
        const Ref<WorldUI_WorkTalk> talk = child->activeSelf() ? child->GetComponent<WorldUI_WorkTalk>() : nullptr;
        if (!talk) continue;
        const Rect area = talk->Area();
        const std::optional<Vec2> out = ClearingMove(area, hud, screen, screen.size().Length());
        talk->Show(out && out->y >= -drop);
        if (!out || out->y < -drop) continue;
        const Rect clear = Moved(area, *out);
        // A bubble with no room is left where it stands rather than thrown far from its speaker.
        const float lift = LeastLift(clear, placed, screen, kGap * talk->PixelsPerUnit()).value_or(0);
        talk->Move({out->x, out->y + lift});
        placed.push_back(Raised(clear, lift));
    }
}

void WorldUIPanel::OnOpen() {
    RegisterEvent(EventID::OnEnterBattle, {this, [this] { m_IsBattle = true; }});
    RegisterEvent(EventID::OnExitBattle, {this, [this] { m_IsBattle = false; }});
}

void WorldUIPanel::ShowWorkText(Node* character, const std::string& talk) {
    if (m_IsBattle || talk.empty()) return;
    const Ref<Node> bubble = SceneNodePoolMgr::S().Allocate(kPool);
    Helper::SetParent(bubble, &node());
    bubble->SetActive(true);
    const Ref<WorldUI_WorkTalk> workTalk = bubble->GetComponent<WorldUI_WorkTalk>();
    workTalk->SetText(talk);
    workTalk->Show(true); // Until it is laid out: a bubble hidden before may come back from the pool.
    workTalk->SetFollowTransform(character);
    const auto putAway = [bubble] { SceneNodePoolMgr::S().Recycle(kPool, bubble); };
    Timer::S().Post2Scale({bubble, putAway}, kTalkSeconds);
}

} // namespace Moxhaven::Game
