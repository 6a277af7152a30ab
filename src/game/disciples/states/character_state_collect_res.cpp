/*
 * Sends a disciple to a gathering place, counts the time spent there and pays out. `Enter` looks
 * up the work and the place, `SetOff` starts the walk, and arrival raises `m_ReachTargetPos`,
 * without which `Execute` counts nothing. Once the time is over, the reward is claimed and the
 * disciple goes back to wandering. The time so far is saved by type of object, so an errand cut
 * short is resumed and not begun again.
 */
#include "game/disciples/states/character_state_collect_res.h"

#include "framework/data/language/tr.h"
#include "game/disciples/character_mgr.h"
#include "game/disciples/world/character_controller.h"
#include "game/facilities/gathering/raw_mat_collect_system.h"
#include "game/facilities/gathering/raw_mat_item.h"
#include "game/facilities/inventory/inventory_mgr.h"
#include "game/model/event_id.h"
#include "game/model/saved/clan_data.h"
#include "game/shell/audio/audio_manager.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/shell/panels/world_ui_panel.h"
#include "game/shell/save/game_data_mgr.h"
#include "game/tables/gathering_tables.h"
#include "guide/engine/guide_mgr.h"

namespace Moxhaven::Game {
namespace {

/// The lesson that explains collecting. Until it is over, the time at a node stands still.
constexpr int kCollectingGuide = 31;

} // namespace

void CharacterStateCollectRes::Enter(ICharacterStateHander* handler) {
    m_Controller = &handler->GetCharacterController();
    Log::i("Enter State collect res: " + m_Controller->characterView()->node().name());
    m_CollectedObjType = m_Controller->CollectObjType();
    m_Work = TDWorkTable::GetWorkConfigItem(m_CollectedObjType);
    m_RawMatItem = MainGameMgr::S().rawMatCollectSystem()->GetRawMatItem(m_CollectedObjType);
    // Both are needed later without a further check, so lacking either ends the errand before any
    // tip is shown.
    if (m_Work && m_RawMatItem) return SetOff();
    Log::w("There is nowhere to collect " + EnumName(m_CollectedObjType));
    Leave();
}

void CharacterStateCollectRes::SetOff() {
    m_Controller->SpawnWorkTipWhenCollectedObj(m_CollectedObjType);
    if (WorldUIPanel::S)
        WorldUIPanel::S->ShowWorkText(&m_Controller->characterView()->node(), Tr(m_Work->RandomTalk()));
    m_RawMatItem->SetCharacterSelected(true);
    m_RawMatItem->HideBubble();
    // Takes up the saved time: with 12 of 30 done, 18 remain.
    m_Time = static_cast<float>(Clan().GetObjCollectedTime(m_CollectedObjType));

    const Vec2 place = m_RawMatItem->GetRandomCollectPos().xy();
    const Action onArrival{this, &CharacterStateCollectRes::OnReachDestination};
    // Reads the player's order and clears it in one step, so the disciple runs for this errand and
    // walks to the next.
    if (std::exchange(m_Controller->ManualSelectedToCollectObj, false)) return m_Controller->RunTo(place, onArrival);
    m_Controller->MoveTo(place, onArrival);
}

void CharacterStateCollectRes::OnReachDestination() {
    // Type and position are copied on arrival, so the sound of each round needs nothing from this
    // state.
    const auto sound = [type = m_CollectedObjType, here = m_Controller->GetPosition()] {
        AudioManager::S().PlayCollectWuwoodOrRockSound(type, here);
    };
    // If the disciple has been called away, the flag stays down and no time is counted.
    if (!StartWorking(GetCollectResAnim(m_CollectedObjType), sound)) return;
    m_ReachTargetPos = true;
    m_Controller->FaceTo(m_RawMatItem->node().position().x);
    if (!GuideMgr::IsGuideFinish(kCollectingGuide)) EventSystem::S().Send(EventID::OnDiscipleAutoWorkTrigger);
}

void CharacterStateCollectRes::Execute(ICharacterStateHander* /*handler*/, float dt) {
    if (!m_ReachTargetPos || !GuideMgr::IsGuideFinish(kCollectingGuide)) return;
    m_Time += dt;
    const auto totalTime = static_cast<float>(m_Work->workTime);
    // Strictly more is needed: at exactly 10 of 10 the bar is full, and the reward comes on a
    // later frame.
    const bool isDone = m_Time > totalTime;
    // Saved in whole units, so leaving at 12.7 resumes at 12. Zero on completion lets the next
    // errand start afresh.
    Clan().SetObjCollectedTime(m_CollectedObjType, isDone ? 0 : static_cast<int>(m_Time));
    if (!isDone) return m_Controller->SetWorkProgressPercent(m_Time / totalTime);

    // Lowered first, so that a reward isn't claimed twice for one stay.
    m_ReachTargetPos = false;
    // Must come before `Leave`, which clears the type by which `ClaimReward` finds the disciples
    // to give experience; this one would otherwise get none.
    ClaimReward();
    EventSystem::S().Send(EventID::OnTaskObjCollected, m_CollectedObjType);
    Leave();
}

void CharacterStateCollectRes::ClaimReward() const {
    const MainGameMgr& game = MainGameMgr::S();
    for (const TaskReward& reward : m_Work->itemRewards) {
        const auto material = static_cast<RawMaterial>(reward.id);
        // Asked once for each reward, so the amount shown is the amount added.
        const int amount = reward.GetRewardValue();
        game.inventoryMgr()->AddItem(PropItem(material), amount);
        m_Controller->SpawnCollectedObjWorkReward(material, amount);
    }
    for (const TaskReward& reward : m_Work->specialRewards) {
        const auto material = static_cast<RawMaterial>(reward.id);
        const int amount = reward.GetRewardValue();
        // A special reward may come to nothing, and is then neither added nor shown.
        if (amount < 1) continue;
        game.inventoryMgr()->AddItem(PropItem(material), amount);
        m_Controller->SpawnCollectedObjWorkRewardWithDelay(material, amount, 1);
    }
    const int exp = WorkExp();
    // Everyone assigned to this type of object gains the full experience, undivided, including any
    // still on the way.
    for (const Ref<CharacterController>& disciple : game.characterMgr()->CharacterControllerList()) {
        if (disciple->CollectObjType() == m_CollectedObjType) disciple->AddExp(exp);
    }
}

void CharacterStateCollectRes::Leave() const {
    // Cleared before the change of state, so a wandering disciple isn't counted among the
    // collectors.
    m_Controller->SetCollectObjType(CollectedObjType::None);
    m_Controller->SetState(CharacterStateID::Wander);
}

void CharacterStateCollectRes::Exit(ICharacterStateHander* handler) {
    Log::i("Exit State collect res: " + m_Controller->characterView()->node().name());
    // Leaving midway must lower the flag too, or the next errand would count time during the walk.
    m_ReachTargetPos = false;
    CharacterStateAtWork::Exit(handler);
}

// Objects worked alike share a clip, and a type not listed gets the general one.
std::string_view CharacterStateCollectRes::GetCollectResAnim(CollectedObjType type) {
    using enum CollectedObjType;
    switch (type) {
    case Fish: return "fishing";
    case Bear:
    case Boar:
    case Snake:
    case Deer:
    case Wolf: return "hunting";
    case WuWood:
    case SilverWood: return "lumbering";
    case QingRock:
    case CloudRock:
    case Iron: return "mining";
    case Well: return "collection_well_water";
    default: return "collection";
    }
}

} // namespace Moxhaven::Game
