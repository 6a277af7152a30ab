#pragma once

#include "engine/ui/widgets.h"
#include "framework/ui/panels/abstract_popup.h"
#include "game/tasks/battle/battle_cause.h"
#include "game/tasks/rewards/rewards.h"

namespace Moxhaven::Game {

/// Ends every battle: pays as it opens, shows what each fighter gained, and leads back through the reward popup.
/// Its arguments are a `BattleCause`'s, and then whether the battle was won.
class CombatSettlementPanel : public AbstractPopup {
    COMPONENT(CombatSettlementPanel, AbstractPopup)

private:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;
    void OnReciveRewardList(int key, const Args& args);
    void OnChallengeReward(int key, const Args& args);

    /// Each answers the experience that one fighter was paid.
    int SettleTask() const;
    int SettleChallenge();
    void ShowOutcome(int grantedExp);

    void Exit();
    /// Static, as it may run long after the panel has gone.
    static void CloseEvent(const BattleCause& cause);

    Ref<Button> m_ExitBtn;
    /// The banners of victory and of defeat.
    Ref<Image> m_Font1, m_Font2;
    Ref<Node> m_EffectParent, m_RewardContainer, m_RewardinfoItem, m_SuccessEffect, m_FailEffect;

    std::optional<BattleCause> m_Cause;
    bool m_IsSuccess = false;
    /// For the reward popup.
    RewardList m_RewardList;

    FIELDS(m_ExitBtn, m_Font1, m_Font2, m_EffectParent, m_RewardContainer, m_RewardinfoItem, m_SuccessEffect,
           m_FailEffect)
};

} // namespace Moxhaven::Game
