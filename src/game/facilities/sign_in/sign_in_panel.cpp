/*
 * Fills a card for each row of the sign-in table and lets the player claim today's reward, from
 * its card or from the accept button. Both lead to SignItemCallBack, which signs the week, gives
 * the reward and counts the sign-in. The signing state lives in the shared week of SignSystemMgr;
 * RefreshCards reloads it and repaints the cards on opening, on a state change and after a claim.
 */
#include "game/facilities/sign_in/sign_in_panel.h"

#include "base/format.h"
#include "framework/data/language/tr.h"
#include "framework/runtime/core/log.h"
#include "framework/runtime/events/engine_event_id.h"
#include "game/facilities/sign_in/sign_system_mgr.h"
#include "game/model/event_id.h"
#include "game/shell/audio/audio_manager.h"
#include "game/shell/save/game_data_mgr.h"
#include "game/tables/gift_tables.h"
#include "game/tasks/rewards/reward_icon.h"
#include "game/tasks/rewards/reward_mgr.h"
#include "game/tasks/rewards/reward_panel.h"

namespace Moxhaven::Game {

namespace {

constexpr std::array kDayCaptions{"第一天", "第二天", "第三天", "第四天", "第五天", "第六天", "第七天"};

SignState& Week() {
    return SignSystemMgr::S().weekSignState();
}

SignInStatus StatusOf(int day) {
    // If today is day 2 and day 1 was the last one signed, 0 and 1 are SignAlready, 2 is
    // SignEnable and 3 to 6 are SignDisable.
    if (day == Week().signAbleIndex()) return SignInStatus::SignEnable;
    return day > Week().lastSignIndex() ? SignInStatus::SignDisable : SignInStatus::SignAlready;
}

} // namespace

void SignInItem::Init(int id, RewardPtr reward, AbstractPage& panel, Action onTap) {
    RewardCfg = std::move(reward);
    m_DayText->SetText(Tr(kDayCaptions.at(id)));
    m_CountText->SetText(Format("×{0}", RewardCfg->Count()));
    RewardIcon::Show(panel, *RewardCfg, *m_IconImage, *m_KonfuNameImage);
    m_Button->onClick.Add(std::move(onTap));
}

void SignInItem::SetSignItemStatus(SignInStatus status) {
    const bool isToday = status == SignInStatus::SignEnable;
    m_GlowImage->SetActive(isToday);
    m_ReadyImage->SetActive(isToday);
    m_GouImage->SetActive(status == SignInStatus::SignAlready);
    // Of a scroll only the emblem fades.
    const bool isScroll = RewardCfg->RewardItem() == RewardItemType::Kongfu;
    (isScroll ? m_KonfuNameImage : m_IconImage)->SetAlpha(isToday ? 1 : 0.4f);
}

void SignInPanel::OnUIInit() {
    Super::OnUIInit();
    AudioManager::S().PlayInterfaceSound();
    m_BlackBtn->onClick.Add({this, &SignInPanel::OnCloseClick});
    // The day is looked up at the tap, so the button claims whichever day is current then.
    m_AcceptBtn->onClick.Add({this, [this] { SignItemCallBack(Week().signAbleIndex()); }});
    BuildCards();
}

void SignInPanel::BuildCards() {
    const auto& rows = TDDailySigninTable::dataList();
    if (rows.size() != m_SignItems.size()) {
        // Emptying the list leaves RefreshCards nothing to loop over and keeps the accept button
        // off, so no card without a reward is used.
        for (const Ref<SignInItem>& card : std::exchange(m_SignItems, {})) card->SetActive(false);
        return Log::e("The sign-in table has {0} rows instead of 7", rows.size());
    }
    for (int day = 0; day < std::ssize(rows); ++day) {
        m_SignItems[day]->Init(day, RewardMgr::S().GetRewardBase(rows[day]->reward), *this,
                               {this, [this, day] { SignItemCallBack(day); }});
    }
}

void SignInPanel::OnOpen() {
    Super::OnOpen();
    RegisterEvent(EngineEventID::OnSignStateChange, {this, &SignInPanel::RefreshCards});
    RefreshCards();
}

void SignInPanel::RefreshCards() {
    // Loaded first, since the statuses and isSignAble below read this state.
    Week().Load();
    for (int day = 0; day < std::ssize(m_SignItems); ++day) m_SignItems[day]->SetSignItemStatus(StatusOf(day));
    m_AcceptBtn->SetInteractable(Week().isSignAble() && !m_SignItems.empty());
}

void SignInPanel::SignItemCallBack(int day) {
    AudioManager::S().PlayButtonSound();
    // The cards of other days call this too, and their taps stop here after the click sound.
    if (!Week().isSignAble() || day != Week().signAbleIndex()) return;
    SendEvent(EventID::OnSignSuccess);
    Week().Sign();
    const RewardPtr reward = m_SignItems.at(day)->RewardCfg;
    reward->AcceptReward(1);
    RewardPanel::Show({reward});
    Player().AddSignInCount(1);
    RefreshCards();
}

} // namespace Moxhaven::Game
