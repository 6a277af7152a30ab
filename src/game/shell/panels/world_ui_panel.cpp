#include "game/shell/panels/world_ui_panel.h"

#include "engine/ui/ui_rect.h"
#include "framework/runtime/pools/scene_node_pool_mgr.h"
#include "framework/runtime/scene/helper_scene.h"
#include "framework/runtime/timing/timer.h"
#include "game/model/event_id.h"

namespace Moxhaven::Game {
namespace {

constexpr char kPool[] = "WalkTalk";
constexpr float kTalkSeconds = 3;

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

void WorldUIPanel::OnUIInit() {
    S = this;
    SceneNodePoolMgr::S().AddPool(kPool, &m_WalkTalk->node(), -1, 5);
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
