/*
 * Pays for a finished battle and shows what it brought. Opening settles the cause as a task or a
 * level, and the experience per fighter that this returns goes into one row for each of ours.
 * Rewards for the popup gather in one list, filled directly by a level and by event handlers for
 * rewards announced elsewhere. Leaving goes through that popup if a victory brought anything, and
 * then takes the way out shared by all cases.
 */
#include "game/tasks/battle/combat_settlement_panel.h"

#include "base/console.h"
#include "framework/ui/manager/ui_mgr.h"
#include "game/disciples/world/character_controller.h"
#include "game/model/event_id.h"
#include "game/model/ui_id.h"
#include "game/shell/assets/panel_pool.h"
#include "game/shell/audio/audio_manager.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/tasks/battle/battle_field_mgr.h"
#include "game/tasks/rewards/reward_info_item.h"
#include "game/tasks/rewards/reward_mgr.h"
#include "game/tasks/rewards/reward_panel.h"

namespace Moxhaven::Game {

namespace {

const BattleFieldMgr::Fighters& OurFighters() {
    return MainGameMgr::S().battleFieldMgr()->OurCharacterList();
}

} // namespace

void CombatSettlementPanel::OnUIInit() {
    Super::OnUIInit();
    // The handlers must be in place before the battle is settled, or rewards announced during the
    // payment would miss the list.
    RegisterEvent(EventID::OnReciveRewardList, {this, &CombatSettlementPanel::OnReciveRewardList});
    RegisterEvent(EventID::OnChallengeReward, {this, &CombatSettlementPanel::OnChallengeReward});
    AudioManager::S().PlayInterfaceSound();
    m_ExitBtn->onClick.Add({this, &CombatSettlementPanel::Exit});
}

void CombatSettlementPanel::OnPanelOpen(const Args& args) {
    m_Cause.emplace(args);
    // The result follows the cause's own arguments, so it is found from the end.
    m_IsSuccess = args.Get<bool>(args.size() - 1);
    ShowOutcome(m_Cause->IsTask() ? SettleTask() : SettleChallenge());
}

void CombatSettlementPanel::OnReciveRewardList(int, const Args& args) {
    std::ranges::copy(args.Get<RewardList>(0), std::back_inserter(m_RewardList));
}

void CombatSettlementPanel::OnChallengeReward(int, const Args& args) {
    const RewardEntry entry{args.Get<RewardItemType>(0), args.Get<int>(1), args.Get<int>(2)};
    // Experience and medicine announced this way stay out of the popup.
    if (entry.IsExperience() || entry.type == RewardItemType::Medicine) return;
    if (const RewardPtr reward = RewardMgr::S().GetRewardBase(entry)) m_RewardList.push_back(reward);
}

int CombatSettlementPanel::SettleTask() const {
    // The claim and the figure are separate calls, and both need the result of the battle; the
    // figure is what the rows show.
    m_Cause->task->ClaimReward(m_IsSuccess);
    return m_Cause->task->GetExpReward(m_IsSuccess);
}

int CombatSettlementPanel::SettleChallenge() {
    if (!m_IsSuccess) return 0;
    std::vector<int> fighterIds;
    for (const auto& fighter : OurFighters()) fighterIds.push_back(fighter->CharacterId());
    // At least one share, so that the divisions below are defined even with no fighter on the
    // list.
    const int shares = std::max(static_cast<int>(fighterIds.size()), 1);

    // Each entry is a copy, as its count may be changed. Experience is split in whole numbers: 100
    // among three fighters makes 33 each, and the remainder is dropped.
    for (RewardEntry entry : m_Cause->level->PrepareReward(fighterIds)) {
        if (entry.IsExperience()) entry.count /= shares;
        const RewardPtr reward = RewardMgr::S().GetRewardBase(entry);
        if (!reward) continue;
        reward->AcceptReward(1);
        // Experience is paid like the rest but kept out of the popup, as the fighters' rows show
        // it.
        if (!entry.IsExperience()) m_RewardList.push_back(reward);
    }
    return m_Cause->level->GetExpRoleReward() / shares;
}

void CombatSettlementPanel::ShowOutcome(int grantedExp) {
    m_Font1->SetActive(m_IsSuccess);
    m_Font2->SetActive(!m_IsSuccess);
    // The banner and the effect both follow the result, and just one of the two effects is
    // created.
    Instantiate(*(m_IsSuccess ? m_SuccessEffect : m_FailEffect), m_EffectParent.get());
    for (const auto& fighter : OurFighters()) {
        const Ref<Node> row = Instantiate(*m_RewardinfoItem, m_RewardContainer.get());
        row->SetActive(true);
        row->GetComponent<RewardIInfoItem>()->OnInit(*fighter, grantedExp, *this);
    }
}

void CombatSettlementPanel::Exit() {
    // The button is still there while the panel fades, and the way out must be taken only once.
    m_ExitBtn->onClick.Remove({this, &CombatSettlementPanel::Exit});
    OnCloseClick();
    // A defeat, or a victory that left nothing to show, skips the popup.
    if (!m_IsSuccess || m_RewardList.empty()) return CloseEvent(*m_Cause);
    // The callback carries its own copy of the cause, since this panel's member may be gone when
    // the popup closes.
    RewardPanel::Show(m_RewardList, [cause = *m_Cause] { CloseEvent(cause); });
}

void CombatSettlementPanel::CloseEvent(const BattleCause& cause) {
    EventSystem::S().Send(EventID::OnExitBattle);
    UIMgr::S().ClosePanelAsUIID(UIID::CombatInterfacePanel);
    // Brings up the promotions that the combat panel queued during the fight.
    PanelPool::S().DisplayPanel();
    if (cause.task) {
        EventSystem::S().Send(EventID::OnCloseFightingPanel, cause.task->TaskId());
    } else {
        Console::Error("cur task info is null!!!!!!");
    }
    cause.GoBack();
}

} // namespace Moxhaven::Game
