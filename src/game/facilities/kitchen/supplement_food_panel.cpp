/*
 * Offers food in return for an advert, within a number of uses kept in the save. Opening the panel
 * renews the uses when they are due and then shows them. Accept checks the uses, starts the advert
 * and hides the panel; the advert's callback updates the count, adds the food and opens the reward
 * panel.
 */
#include "game/facilities/kitchen/supplement_food_panel.h"

#include "framework/data/language/tr.h"
#include "framework/ui/manager/ui_mgr.h"
#include "game/model/ui_id.h"
#include "game/shell/ads/ads_manager.h"
#include "game/shell/audio/audio_manager.h"
#include "game/shell/save/game_data_mgr.h"
#include "game/shell/text/common_ui_method.h"
#include "game/tasks/rewards/rewards.h"

namespace Moxhaven::Game {

namespace {

constexpr int kSupplementFood = 100;

void RenewRefills() {
    // Hours become whole days, so 47 hours count as 1.
    const int days = CommonUIMethod::GetDeltaTime(Player().GetFoodRefreshRecordingTime()) / 24;
    // The refresh count holds the day of the last renewal. With 2 stored, used-up refills stay
    // used up on day 2 and are renewed on day 3, which is then stored.
    if (Player().GetFoodRefreshTimesToday() > 0 || Player().GetFoodRefreshCount() >= days) return;
    Player().ResetFoodRefreshTimesToday();
    Player().SetFoodRefreshCount(days);
}

void LookADSuccessCallBack() {
    // A free function, so it needs nothing from the panel, which is hiding by then.
    Player().SetFoodRefreshTimesToday();
    Player().AddFoodNum(kSupplementFood);
    UIMgr::S().OpenPanel(UIID::RewardPanel, Args{RewardList{std::make_shared<FoodsReward>(kSupplementFood)}});
}

} // namespace

void SupplementFoodPanel::OnUIInit() {
    Super::OnUIInit();
    m_BlackBtn->onClick.Add({this, &SupplementFoodPanel::OnCloseClick});
    m_AcceptBtn->onClick.Add({this, &SupplementFoodPanel::Accept});
    // Must precede the refresh, or the text and the button would show the old count.
    RenewRefills();
    RefreshPanelInfo();
}

void SupplementFoodPanel::RefreshPanelInfo() {
    m_Cont->SetText(Tr("弟子没饭吃，就没力气干活了，看一段广告补充{0}食物吧", kSupplementFood));
    m_FoodNumber->SetText(std::to_string(kSupplementFood));
    m_TodayCount->SetText(
        Tr("今日次数：{0}/{1}", Player().GetFoodRefreshTimesToday(), PlayerData::FOOD_REFRESHES_A_DAY));
    m_AcceptBtn->SetReady(Player().GetFoodRefreshTimesToday() > 0);
}

void SupplementFoodPanel::Accept() {
    if (Player().GetFoodRefreshTimesToday() < 1)
        return UIMgr::S().OpenPanel(UIID::LogPanel, Args{Tr("提示"), Tr("今日食物补充次数已用完。")});

    AudioManager::S().PlayButtonSound();
    m_AcceptBtn->onClick.Clear(); // It can still be tapped while the panel hides.
    AdsManager::S().PlayRewardAD("AddFood", &LookADSuccessCallBack);
    HideSelfWithAnim();
}

} // namespace Moxhaven::Game
