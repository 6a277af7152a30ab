#include "game/shell/panels/world_ui_panel.h"

#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_rect.h"
#include "framework/runtime/pools/scene_node_pool_mgr.h"
#include "framework/runtime/scene/helper_scene.h"
#include "framework/runtime/timing/timer.h"
#include "game/model/event_id.h"

#include <algorithm>
#include <optional>

namespace Moxhaven::Game {
namespace {

constexpr char kPool[] = "WalkTalk";
constexpr float kTalkSeconds = 3;

Rect Raised(Rect rect, float by) {
    rect.y += by;
    return rect;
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
    // What the tail keeps clear of the bubble's rounded corners, and the bubble of the screen's edge.
    constexpr float kCorner = 26, kMargin = 8;
    UiRect &bubble = UiRect::Of(*m_Bubble), &tail = UiRect::Of(*m_Tail);
    const Rect screen = UiRect::Of(*node().parent()).rect();
    const float half = bubble.size().x / 2, speaker = node().localPosition().x;
    const float low = screen.x + kMargin + half, high = screen.max().x - kMargin - half;
    const float shift = low < high ? std::clamp(speaker, low, high) - speaker : 0;
    const float reach = std::max(half - kCorner, 0.0f);
    bubble.SetAnchoredPosition({shift, bubble.anchoredPosition().y});
    tail.SetAnchoredPosition({std::clamp(-shift, -reach, reach), tail.anchoredPosition().y});
}

Rect WorldUI_WorkTalk::Area() {
    UiRect& bubble = UiRect::Of(*m_Bubble);
    return Raised(bubble.screenRect(), -m_Lift * PixelsPerUnit());
}

float WorldUI_WorkTalk::PixelsPerUnit() {
    UiRect& bubble = UiRect::Of(*m_Bubble);
    return bubble.screenRect().height / bubble.rect().height;
}

void WorldUI_WorkTalk::Lift(float by) {
    UiRect& bubble = UiRect::Of(*m_Bubble);
    const float lift = by / PixelsPerUnit();
    bubble.SetAnchoredPosition(bubble.anchoredPosition() + Vec2{0, lift - m_Lift});
    m_Lift = lift;
}

void WorldUIPanel::OnUIInit() {
    S = this;
    SceneNodePoolMgr::S().AddPool(kPool, &m_WalkTalk->node(), -1, 5);
    Scene::At(FramePhase::Layout).Add({this, &WorldUIPanel::SpreadTalk});
}

void WorldUIPanel::SpreadTalk() {
    constexpr float kGap = 6; // design pixels
    // The screen's own size: laying the panel out here, to measure it, changes when the panels beside it are laid out.
    const Rect screen = Rect::FromCorners({}, Screen::size());
    std::vector<Rect> placed;
    for (const Ref<Node>& child : node().Children()) {
        const Ref<WorldUI_WorkTalk> talk = child->activeSelf() ? child->GetComponent<WorldUI_WorkTalk>() : nullptr;
        if (!talk) continue;
        const Rect area = talk->Area();
        // A bubble with no room is left where it stands rather than thrown far from its speaker.
        const float lift = LeastLift(area, placed, screen, kGap * talk->PixelsPerUnit()).value_or(0);
        talk->Lift(lift);
        placed.push_back(Raised(area, lift));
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
    workTalk->SetFollowTransform(character);
    const auto putAway = [bubble] { SceneNodePoolMgr::S().Recycle(kPool, bubble); };
    Timer::S().Post2Scale({bubble, putAway}, kTalkSeconds);
}

} // namespace Moxhaven::Game
