/*
 * Shows the logo that fits the language, fills a bar from load events and calls the listener when
 * the show time has passed. The timer alone decides when that is; the bar's progress does not
 * delay it.
 */
#include "game/shell/panels/logo_panel.h"

#include "engine/assets/sprites.h"
#include "framework/runtime/timing/timer.h"
#include "game/model/event_id.h"
#include "game/shell/text/common_ui_method.h"

namespace Moxhaven::Game {

void LogoPanel::OnOpen() {
    RegisterEvent(EventID::OnUpdateLoadProgress, {this, &LogoPanel::HandleEvent});
}

void LogoPanel::OnPanelOpen(const Args& args) {
    if (!args.empty()) m_Listener = args[0].TryGet<Action>().value_or(nullptr);
    m_BgImg->SetSprite(Sprites::Find(CommonUIMethod::IsChinese() ? "Logo_Cn" : "Logo_En"));
    m_ProgressBar->SetFillAmount(0);
    Timer::Cancel(m_TimeID);
    m_TimeID = Timer::S().Post2Really({this, &LogoPanel::OnTimeReach}, m_ShowTime);
}

void LogoPanel::OnTimeReach() {
    m_TimeID = -1;
    // The member is emptied before the call, so the same listener is not called twice.
    std::exchange(m_Listener, nullptr)();
}

void LogoPanel::HandleEvent(int, const Args& args) {
    // The event carries a step, not a total: 0.3 and then 0.4 fill the bar to 0.7.
    m_Percent = Clamp01(m_Percent + args.Get<float>(0));
    m_ProgressBar->SetFillAmount(m_Percent);
}

} // namespace Moxhaven::Game
