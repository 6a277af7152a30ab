/*
 * Shows one level's title, text, recommended strength, enemy and prize, and leads on to
 * SendDisciplesPanel. The two table pointers taken from the arguments on opening are what the
 * reward display and the challenge button work with later, so neither may run before
 * OnPanelOpen().
 */
#include "game/tasks/challenge/identify_challenges_panel.h"

#include "framework/data/language/tr.h"
#include "framework/ui/manager/ui_mgr.h"
#include "game/model/ui_id.h"
#include "game/shell/audio/audio_manager.h"
#include "game/shell/text/common_ui_method.h"
#include "game/tasks/rewards/reward_icon.h"
#include "game/tasks/rewards/reward_mgr.h"

namespace Moxhaven::Game {

void IdentifyChallengesPanel::OnUIInit() {
    Super::OnUIInit();
    AudioManager::S().PlayInterfaceSound();
    m_BlackBtn->onClick.Add({this, &IdentifyChallengesPanel::OnCloseClick});
    m_ChallengeBtn->onClick.Add({this, &IdentifyChallengesPanel::Challenge});
}

void IdentifyChallengesPanel::OnPanelOpen(const Args& args) {
    m_CurChapterConfigInfo = args.Get<const ChapterConfigInfo*>(0);
    m_LevelConfigInfo = args.Get<const LevelConfigInfo*>(1);
    const LevelConfigInfo& level = Require(m_LevelConfigInfo);

    m_ChallengeTitle->SetText(CommonUIMethod::GetChallengeTitle(Require(m_CurChapterConfigInfo), level.level));
    m_BattleName->SetText(Tr(level.battleName));
    m_ChallengeCont->SetText(Tr(level.desc));
    m_ChallengeRecommendAtkValue->SetText(std::to_string(level.recommendAtkValue));
    m_ChallengePhoto->SetSprite(FindSprite("enemy_icon_" + level.enemyHeadIcon));
    ShowReward();
}

/// The last reward that is no experience.
void IdentifyChallengesPanel::ShowReward() {
    const std::vector<RewardEntry>& entries = m_LevelConfigInfo->levelRewardList;
    // Searched from the back: coins, item, experience gives the item. A list that is empty or
    // holds nothing but experience ends at rend(), and the whole reward block is hidden.
    const auto prize = std::find_if_not(entries.rbegin(), entries.rend(), std::mem_fn(&RewardEntry::IsExperience));
    const RewardPtr reward = prize == entries.rend() ? nullptr : RewardMgr::S().GetRewardBase(*prize);
    m_Reward->SetActive(reward != nullptr);
    if (!reward) return;
    RewardIcon::Show(*this, *reward, *m_RewardIcon, *m_KungName);
    m_RewardName->SetText(reward->RewardName());
    m_ChallengeRewardValue->SetText(std::to_string(reward->Count()));
}

void IdentifyChallengesPanel::Challenge() {
    AudioManager::S().PlayButtonSound();
    // Hands on the same chapter and level, behind a PanelType that tells the next panel what the
    // disciples are chosen for.
    UIMgr::S().OpenPanel(UIID::SendDisciplesPanel,
                         Args{PanelType::Challenge, m_CurChapterConfigInfo, m_LevelConfigInfo});
    CloseSelfPanel();
}

} // namespace Moxhaven::Game
