/*
 * Runs the flow from the stored age band to play, a question or a warning. An adult passes freely,
 * a minor is admitted by the hour and then counted, and a player without a band is asked to verify
 * or resumes as a guest. The counters live in Preferences and so outlast a restart, while one
 * timer serves guest and minor alike. The panels report back through DoConfirmSuccess and
 * DoConfirmCancle, whose events close the panels that were waiting for a decision.
 */
#include "services/platform/real_name/real_name_mgr.h"

#include "base/wall_clock.h"
#include "engine/host/application.h"
#include "engine/host/preferences.h"
#include "framework/data/language/tr.h"
#include "framework/runtime/events/engine_event_id.h"
#include "framework/runtime/timing/time_stamps.h"
#include "framework/runtime/timing/timer.h"
#include "framework/ui/manager/ui_mgr.h"
#include "services/platform/real_name/real_name_remote_conf_mgr.h"

namespace Brask {
namespace {

using namespace RealNameHelper;

/// True once a day, for whichever counter asks first.
bool IsNewDay() {
    // The answer is used up by asking, so whoever gets true must reset its counter at once.
    return CustomExtensions::CheckIsNewDay(REALNAME_DAILY_KEY) > 0;
}

std::string Verdict(RealNameAgeType ageType) {
    switch (ageType) {
    case RealNameAgeType::Over18: return Tr("您是成年人，将不受到防沉迷限制");
    case RealNameAgeType::Age8to16: return Tr("您的年龄在（8-16岁），属于未成年人，将受到防沉迷限制");
    case RealNameAgeType::Age0to8: return Tr("您的年龄小于8岁，属于未成年人，将受到防沉迷限制");
    case RealNameAgeType::Age16to18: return Tr("您的年龄在（16-18岁），属于未成年人，将受到防沉迷限制");
    default: return {};
    }
}

void Open(EngineUI panel, const Args& args = {}) {
    UIMgr::S().OpenTopPanel(panel, nullptr, args);
}

} // namespace

void RealNameMgr::RegisterPanels() {
    using enum EngineUI;
    UIDataTable::SetABMode(false);
    for (const EngineUI id : {RealNameCommitPanel, RealNamePopPanel, RealNameSkipPanel, RealNameTipPopPanel,
                              RealNameGuestFinishPanel, RealNameChildWarningPopPanel, RealNameChildProtectedPanel}) {
        // The path is built from the enumerator's spelling, as in
        // "RealNamePanel/RealNameSkipPanel", so renaming an enumerator changes where its panel is
        // looked for.
        UIDataTable::AddPanelData(id, {}, "RealNamePanel/" + EnumName(id));
    }
}

void RealNameMgr::Init() {
    EventSystem::S().Register(EngineEventID::OnRealNameRemoteConfFetched,
                              {this, &RealNameMgr::OnRealNameRemoteConfFetched});
}

void RealNameMgr::OnRealNameRemoteConfFetched() {
    if (RealNameRemoteConfMgr::S().data().open_enter) DoInitLogic();
}

void RealNameMgr::DoInitLogic() {
    ReadAgeType();
    EventSystem::S().Send(EngineEventID::OnRealNameInit);
    if (IsMinor()) AdmitMinor();
    if (m_RealNameAgeType == RealNameAgeType::None) HandleInit();
}

void RealNameMgr::HandleInit() {
    // This asks before CountTicks can, and CountTicks will then find the day no longer new. The
    // reset therefore has to happen here.
    if (IsNewDay()) Preferences::SetInt(REALNAME_GUEST_PLAY_TIME, 0);
    // A count above 0 means guest play has already begun, so it resumes without the question. A
    // guest who left before the first tick is asked again.
    Preferences::GetInt(REALNAME_GUEST_PLAY_TIME) > 0 ? CheckGuestPlayTime() : Open(EngineUI::RealNameSkipPanel);
}

void RealNameMgr::ReadAgeType() {
    // The default of -1 is None, so a player who never verified reads as unknown. The bands are
    // stored as numbers, which ties saved data to the order of the enumerators.
    m_RealNameAgeType = static_cast<RealNameAgeType>(Preferences::GetInt(REALNAME_STATE_KEY, -1));
}

bool RealNameMgr::IsMinor() const {
    using enum RealNameAgeType;
    return m_RealNameAgeType == Age0to8 || m_RealNameAgeType == Age8to16 || m_RealNameAgeType == Age16to18;
}

void RealNameMgr::AdmitMinor() {
    const int hour = WallClock::Now().Hour();
    // 07:59 is refused, 08:00 and 21:59 are admitted, 22:00 is refused. A refused minor gets no
    // timer.
    if (hour < m_TimeLimiteMin || hour >= m_TimeLimiteMax) return PopQuitWarning();
    CheckPlayTime();
}

bool RealNameMgr::CheckLimitTimeOut() {
    const DateTime now = WallClock::Now();
    // 180 ticks of 30 seconds are 90 minutes, and 360 on a holiday are three hours. Reaching 22:00
    // ends play even with ticks left.
    const int allowance = IsHoliday(now) ? 2 * m_LimitCheckCount : m_LimitCheckCount;
    return now.Hour() >= m_TimeLimiteMax || Preferences::GetInt(REALNAME_LIMIT_PLAY_TIME) >= allowance;
}

bool RealNameMgr::CheckGuestTimeOut() {
    return Preferences::GetInt(REALNAME_GUEST_PLAY_TIME) >= m_GuestCheckCount;
}

void RealNameMgr::CheckPlayTime() {
    CountTicks(REALNAME_LIMIT_PLAY_TIME, &CheckLimitTimeOut, {this, &RealNameMgr::PopQuitWarning});
}

void RealNameMgr::CheckGuestPlayTime() {
    CountTicks(REALNAME_GUEST_PLAY_TIME, &CheckGuestTimeOut, {this, &RealNameMgr::PopGuestTimeOutWarning});
}

void RealNameMgr::CountTicks(const char* counterKey, const Delegate<bool()>& isTimeOut, const Action& popWarning) {
    // Stops an earlier count first, so that two timers never add to the counters together.
    Timer::CancelAndForget(m_LimitTimer);
    if (IsNewDay()) {
        Preferences::SetInt(counterKey, 0);
    } else if (isTimeOut()) {
        return popWarning();
    }
    // Copies the delegates, because the references passed in may be gone when the timer fires. A
    // tick is added after its 30 seconds have passed, so a shorter rest is not counted when the
    // game closes.
    const auto onTick = [=, this] {
        Preferences::SetInt(counterKey, Preferences::GetInt(counterKey) + 1);
        if (!isTimeOut()) return;
        // Cancelled before the warning, so that it opens once and not again at each later tick.
        Timer::CancelAndForget(m_LimitTimer);
        popWarning();
    };
    m_LimitTimer = Timer::S().Post2Really({this, onTick}, m_LimitCheckDuration, -1);
}

void RealNameMgr::DoConfirmSuccess() {
    Timer::CancelAndForget(m_LimitTimer); // Whoever is verified is no guest any more.
    ReadAgeType();
    // The band must be read by now, since it travels with the event. Sending it before AdmitMinor
    // closes the waiting panels before a new warning can open.
    EventSystem::S().Send(EngineEventID::OnRealNameValid, m_RealNameAgeType);
    if (IsMinor()) AdmitMinor();
    Open(EngineUI::RealNameTipPopPanel, {Tr("实名认证成功"), Verdict(m_RealNameAgeType)});
}

void RealNameMgr::DoConfirmCancle() {
    EventSystem::S().Send(EngineEventID::OnRealNameCancle);
    CheckGuestPlayTime();
    // 120 * 30 / 3600.0f gives 1.0. The float divisor keeps fractions: 180 ticks would give 1.5
    // and not 1.
    const std::string hours = FormatValue(m_GuestCheckCount * m_LimitCheckDuration / 3600.0f, "N1");
    Open(EngineUI::RealNameTipPopPanel, {Tr("您当前是游客模式"), Tr("仅可体验{0}小时，超时后无法游戏", hours)});
}

void RealNameMgr::PopQuitWarning() {
    Open(EngineUI::RealNameChildWarningPopPanel);
}

void RealNameMgr::PopGuestTimeOutWarning() {
    Open(EngineUI::RealNameGuestFinishPanel);
}

void RealNameMgr::PopNormalWarning(const std::string& desc) {
    Open(EngineUI::RealNamePopPanel, {Tr("提示"), desc, false});
}

bool RealNameMgr::InvokePopConfirmCallback() {
    // Emptied before the call, so a callback may set a successor without losing it, and none runs
    // twice.
    const Action callback = std::exchange(m_PopConfirmCallback, nullptr);
    if (!callback) return false;
    callback();
    return true;
}

void RealNameMgr::Quit() {
    Preferences::Save();
    Application::Quit();
}

} // namespace Brask
