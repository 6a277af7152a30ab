#pragma once

#include "engine/ui/widgets.h"
#include "framework/ui/panels/abstract_popup.h"
#include "game/tasks/rewards/rewards.h"

namespace Moxhaven::Game {

/// One card of the reward popup.
class RewardPanelItem : public Component {
    COMPONENT(RewardPanelItem, Component)

public:
    void Init(AbstractPage& rewardPanel, const RewardBase& reward);

private:
    Ref<Image> m_Icon, m_KungfuName;
    Ref<Text> m_Count, m_RewardName;
    Ref<Node> m_CountBg, m_LootSingle;

    FIELDS(m_Icon, m_KungfuName, m_Count, m_RewardName, m_CountBg, m_LootSingle)
};

/// Shows the `RewardList` that is its argument. It grants nothing.
class RewardPanel : public AbstractPopup {
    COMPONENT(RewardPanel, AbstractPopup)

public:
    /// Opens it in the top band. `onClose` runs when the player dismisses it.
    static void Show(RewardList rewards, Action onClose = {});

    Signal<> OnBtnCloseEvent;

private:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;
    void OnCloseClick() override;

    Ref<Node> m_RewardTran, m_LootFirework, m_ItemObj;
    std::vector<Ref<RewardPanelItem>> m_Items;

    FIELDS(m_RewardTran, m_LootFirework, m_ItemObj)
};

} // namespace Moxhaven::Game
