/*
 * Opens the reward popup and lays out one card for each reward in the list. Show passes the list
 * as the panel's argument and attaches the caller's callback to the close signal. Opening then
 * creates the cards it lacks and fills them, and dismissal runs the callbacks before the popup
 * fades.
 */
#include "game/tasks/rewards/reward_panel.h"

#include "framework/ui/manager/ui_mgr.h"
#include "game/model/ui_id.h"
#include "game/shell/audio/audio_manager.h"
#include "game/tasks/rewards/reward_icon.h"

namespace Moxhaven::Game {

void RewardPanelItem::Init(AbstractPage& rewardPanel, const RewardBase& reward) {
    // m_KungfuName is an image and serves as the emblem, so it is visible only on a scroll's card.
    RewardIcon::Show(rewardPanel, reward, *m_Icon, *m_KungfuName);
    m_RewardName->SetText(reward.RewardName());
    m_Count->SetText("+" + std::to_string(reward.Count()));
    // A single piece goes without the count's background; it appears from 2 upwards.
    m_CountBg->SetActive(reward.Count() > 1);
    Instantiate(*m_LootSingle, &node())->SetLocalPosition({});
}

void RewardPanel::Show(RewardList rewards, Action onClose) {
    // The lambda owns the callback, so it stays valid even if the panel is handed over after Show
    // has returned.
    const auto listen = [onClose = std::move(onClose)](AbstractPanel* panel) {
        if (auto* popup = dynamic_cast<RewardPanel*>(panel)) popup->OnBtnCloseEvent.Add(onClose);
    };
    UIMgr::S().OpenTopPanel(UIID::RewardPanel, listen, Args{std::move(rewards)});
}

void RewardPanel::OnUIInit() {
    for (const Ref<Button>& button : GetComponentsInChildren<Button>(true)) {
        button->onClick.Add([] { AudioManager::S().PlayButtonSound(); });
    }
    Super::OnUIInit();
}

void RewardPanel::OnPanelOpen(const Args& args) {
    if (args.empty()) return;
    const auto rewards = args.Get<RewardList>(0);
    // Cards are added but not removed. After a list of five, a list of two reuses the first two
    // cards, and the loop below hides the other three.
    while (m_Items.size() < rewards.size()) {
        m_Items.push_back(Instantiate(*m_ItemObj, m_RewardTran)->GetComponent<RewardPanelItem>());
    }
    for (size_t i = 0; i < m_Items.size(); ++i) {
        m_Items[i]->SetActive(i < rewards.size());
        // The pointer is dereferenced unchecked, so the list must contain no null;
        // RewardMgr::GetRewards leaves them out.
        if (i < rewards.size()) m_Items[i]->Init(*this, *rewards[i]);
    }
    Instantiate(*m_LootFirework, &node())->SetLocalPosition({});
}

void RewardPanel::OnCloseClick() {
    AudioManager::S().PlayButtonSound();
    std::exchange(OnBtnCloseEvent, {})(); // A second tap, while the popup fades, finds no handlers.
    HideSelfWithAnim();
}

} // namespace Moxhaven::Game
