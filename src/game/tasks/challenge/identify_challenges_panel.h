#pragma once

#include "engine/ui/widgets.h"
#include "framework/ui/panels/abstract_popup.h"
#include "game/tables/chapter_tables.h"

namespace Moxhaven::Game {

/// What a level holds in store, and the button that takes it on. Its arguments are the chapter and the level.
class IdentifyChallengesPanel : public AbstractPopup {
    COMPONENT(IdentifyChallengesPanel, AbstractPopup)

private:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;
    void ShowReward();
    void Challenge();

    Ref<Text> m_ChallengeTitle, m_ChallengeCont, m_ChallengeRewardValue, m_ChallengeRecommendAtkValue;
    Ref<Text> m_BattleName, m_RewardName;
    Ref<Image> m_ChallengePhoto, m_RewardIcon, m_KungName;
    Ref<Node> m_Reward;
    Ref<Button> m_ChallengeBtn, m_BlackBtn;
    const ChapterConfigInfo* m_CurChapterConfigInfo = nullptr;
    const LevelConfigInfo* m_LevelConfigInfo = nullptr;

    FIELDS(m_ChallengeTitle, m_ChallengeCont, m_ChallengeRewardValue, m_ChallengeRecommendAtkValue, m_BattleName,
           m_RewardName, m_ChallengePhoto, m_RewardIcon, m_KungName, m_Reward, m_ChallengeBtn, m_BlackBtn)
};

} // namespace Moxhaven::Game
