/*
 * Keeps a list of analytics adapters and sends them install, play-time, retention and panel
 * events. Init first fixes the install day for the run; InitSupplement later registers the
 * adapters, starts the play-time tick and schedules the return checks. Those events go out through
 * CustomEvent or CustomEventDic, which loop over the adapters and keep no queue. What must outlast
 * the run (the install moment, the play minutes, the once-only marks) lives in Preferences, while
 * the once-in-a-run labels live in a set in memory.
 */
#include "services/platform/analytics/data_analysis_mgr.h"

#include "base/numbers.h"
#include "base/wall_clock.h"
#include "engine/host/preferences.h"
#include "framework/runtime/core/class_registry.h"
#include "framework/runtime/timing/time_stamps.h"
#include "framework/runtime/timing/timer.h"
#include "services/platform/analytics/data_analysis_define.h"
#include "services/platform/startup/distribution_channel.h"
#include "services/platform/startup/sdk_config.h"

namespace Brask {
namespace {

using namespace DataAnalysisDefine;

constexpr const char* KEY_APP_INSTALL_TIME = "key_install1027";
constexpr int LAST_COUNTED_DAY = 30;
constexpr int TICK_SECONDS = 30;
constexpr int ENGAGED_SECONDS = 600;
constexpr std::array PLAY_MINUTE_MILESTONES{1, 2, 3, 5, 10, 20, 30, 60, 120};

/// In UTC. Nothing when the stamp is missing or unreadable.
std::optional<DateTime> InstallMoment() {
    const std::optional<int64_t> milliseconds = TryParseLong(Preferences::GetString(FIRST_INSTALL_TIMESTAMP));
    if (!milliseconds) return std::nullopt;
    // The stamp counts milliseconds, and dividing as a double keeps the fraction: "1500" becomes
    // 1.5 seconds after the epoch.
    return DateTime::UnixEpoch().AddSeconds(static_cast<double>(*milliseconds) / 1000);
}

void StampInstallMoment() {
    Preferences::SetString(FIRST_INSTALL_TIMESTAMP, CustomExtensions::GetTimeStampUni());
}

/// Stores today on the first run, and mends a date that no longer reads.
DateTime InstallDate() {
    const std::string stored = Preferences::GetString(KEY_APP_INSTALL_TIME);
    if (const std::optional<DateTime> date = DateTime::TryParse(stored)) return date->Date();

    // Only an absent date means a first run. A date that is there but unreadable leaves the stamp
    // alone, so the date below is rebuilt from the original install moment.
    if (stored.empty()) StampInstallMoment();
    // The offset is added before the time is cut off, to get the local calendar day: 20:00 UTC at
    // an offset of eight hours is 04:00 on the next day.
    const DateTime date = (InstallMoment().value_or(WallClock::UtcNow()) + WallClock::UtcOffset()).Date();
    Preferences::SetString(KEY_APP_INSTALL_TIME, date.ToString("yyyy-MM-dd"));
    Preferences::Save();
    return date;
}

/// Two channels count the second calendar day in China; the others, six hours.
bool HasComeBack(DateTime installed) {
    const DateTime now = WallClock::UtcNow();
    const std::string channel = DistributionChannel();
    // Both moments move to China time before their dates are compared. An install at 23:50 there
    // counts as a return from midnight on, ten minutes later, but two days after the install the
    // difference is 2 and no longer matches.
    if (channel == "kuaishou" || channel == "chubao")
        return (now.AddHours(8).Date() - installed.AddHours(8).Date()).Days() == 1;
    return now - installed >= TimeSpan::FromHours(6);
}

} // namespace

void DataAnalysisMgr::Init() {
    UIMgr::S().panelEventLogger = this;
    // Worked out once and not moved on at midnight, so the day marks below change only with a new
    // run.
    m_InstallDays = (WallClock::Today() - InstallDate()).Days();
    Log::i("Init[DataAnalysisMgr]");
}

void DataAnalysisMgr::InitSupplement() {
    // Adapters come first because the install event below stores its once-only mark even when
    // nobody receives it; sent earlier, it would be lost for good.
    RegisterAdapters();
    // Tells that registration has run, not that an adapter was accepted.
    m_IsAdapterInited = true;
    m_AnalysisTimer = Timer::S().Post2Really({this, &DataAnalysisMgr::OnAnalysisTimeTick}, TICK_SECONDS, -1);
    CustomEventLifeCircleSingle(W_APP_INSTALL);
    CustomEvent(W_APP_START);
    const auto checkReturn = [this] {
        CheckRetention();
        CheckUserRemain();
    };
    Timer::S().Post2Really({this, checkReturn}, 5);
}

void DataAnalysisMgr::RegisterAdapters() {
    const DataAnalysisConfig& config = SDKConfig::S().dataAnalysisConfig;
    if (!config.isEnable) return Log::w("DataAnalysis System Is Not Enable.");

    // Attribution gets its own adapter only when the embed SDK is not set to do it;
    // OmbrelEvt_UserLogin tests the same flag.
    if (!config.embedsdkConfig.enableAttribution) RegisterAdapter(config.attributionConfig);
    RegisterAdapter(config.appStatsConfig);
    RegisterAdapter(config.gasdkConfig);
    RegisterAdapter(config.embedsdkConfig);
    Log::i("Init[DataAnalysisMgr] Adapter Registered");
}

// Builds the adapter from its class name and adds it to the list only after its own initialisation
// succeeds. A failure is logged and ends this record alone, so the remaining records are still
// tried.
void DataAnalysisMgr::RegisterAdapter(const SDKAdapterConfig& record) {
    if (!record.isEnable) return;
    const std::string name = record.adapterClassName();
    const std::shared_ptr<ISDKAdapter> created = ClassRegistry<ISDKAdapter>::Create(name);
    if (!created) return Log::w("Not Support DataAnalysis:" + name);
    auto adapter = std::dynamic_pointer_cast<IDataAnalysisAdapter>(created);
    if (!adapter) return Log::e("DataAnalysis Adapter Create Failed:" + name);
    if (!created->InitWithConfig(SDKConfig::S(), &record)) return Log::w("Failed Register DataAnalysisAdapter:" + name);

    m_Adapters.push_back(std::move(adapter));
    Log::i("Success Register DataAnalysisAdapter:" + name);
}

// The event ID is itself the preference key and the label is not part of it, so a second label
// under the same ID is not sent.
void DataAnalysisMgr::CustomEventLifeCircleSingle(Id eventID, const Arg& label) {
    if (eventID.empty() || Preferences::GetInt(eventID) >= 1) return;
    Preferences::SetInt(eventID, 1);
    CustomEvent(eventID, label);
}

void DataAnalysisMgr::CustomEventSingleton(Id eventID, const Arg& label) {
    // The set holds ID and label joined, and insert reports true only for a new entry.
    if (m_SingleEventMap.insert(eventID + label.ToString()).second) CustomEvent(eventID, label);
}

void DataAnalysisMgr::CustomEventWithDate(Id eventID, const Arg& label, bool max) {
    // On day 45 the label "shop" becomes "shop_30" with the cap and "shop_45" without it; an empty
    // label leaves the number alone.
    const int days = max ? std::min(m_InstallDays, LAST_COUNTED_DAY) : m_InstallDays;
    const std::string text = label.ToString();
    CustomEvent(eventID, Concat(text, text.empty() ? "" : "_", days));
}

void DataAnalysisMgr::CustomEventDailySingle(Id eventID, const Arg& label, bool max) {
    const std::string key = eventID + label.ToString();
    // The default of -1 lets day 0 through; a default of 0 would look like an event already sent
    // on the install day.
    if (Preferences::GetInt(key, -1) == m_InstallDays) return;
    Preferences::SetInt(key, m_InstallDays);
    Preferences::Save();
    CustomEventWithDate(eventID, label, max);
}

void DataAnalysisMgr::OnAnalysisTimeTick(int tick) {
    const int seconds = tick * TICK_SECONDS;
    // Reached at tick 20, since 20 × 30 = 600.
    if (seconds == ENGAGED_SECONDS) CustomEventDic(W_ENGAGEMENT, {{"time", std::to_string(seconds)}});
    if (seconds % 60 != 0) return;

    // The count continues from earlier runs until RecordLogOnLineTimeDaily sets it to zero on
    // another day. The milestones therefore measure minutes since that reset, though each is sent
    // once per install: a stored 4 becomes 5 and sends "life_time_minute_5".
    const int minutes = Preferences::GetInt(LOGIN_DAILY_TIMES) + 1;
    if (std::ranges::count(PLAY_MINUTE_MILESTONES, minutes))
        CustomEventLifeCircleSingle(Concat("life_time_minute_", minutes));
    Preferences::SetInt(LOGIN_DAILY_TIMES, minutes);
    Preferences::Save();
    CheckUserRemain();
}

void DataAnalysisMgr::CheckUserRemain() {
    // Comparing with >= also keeps a day from being reported again after the clock is set back.
    // Days without a run are skipped, not made up for.
    if (m_InstallDays > LAST_COUNTED_DAY || Preferences::GetInt(REMAIN_EVENT_DAY, -1) >= m_InstallDays) return;
    Preferences::SetInt(REMAIN_EVENT_DAY, m_InstallDays);
    Preferences::Save();
    CustomEvent(Format(REMAIN_EVENT_ID, m_InstallDays), "7");
}

void DataAnalysisMgr::CheckRetention() {
    if (Preferences::GetInt(HAS_RETENTION) != 0) return;
    const std::optional<DateTime> installed = InstallMoment();
    // Without a readable stamp the wait starts now, and a later check can succeed.
    if (!installed) return StampInstallMoment();
    if (!HasComeBack(*installed)) return;

    CustomEventSingleton("Day1 Retention", "7");
    CustomEvent(DAY1_RETENTION, "7");
    Preferences::SetInt(HAS_RETENTION, 1);
}

void DataAnalysisMgr::WhenFocused(bool focused) {
    if (focused) CustomEvent(W_APP_START);
}

void DataAnalysisMgr::WhenQuitting() {
    // Passes the quit on only if it has not been marked already.
    if (!isApplicationQuit()) NotifyApplicationQuit();
}

void DataAnalysisMgr::NotifyApplicationQuit() {
    Timer::CancelAndForget(m_AnalysisTimer);
    // Adapters hear of the quit before the last engagement event, so they must still accept an
    // event after this call.
    for (const auto& adapter : m_Adapters) adapter->NotifyApplicationQuit();
    CustomEventDic(W_ENGAGEMENT, {{"time", std::to_string(TruncateToInt(WallClock::Uptime()))}});
}

void DataAnalysisMgr::LogPanelOpen(const std::string& name, PanelEventLogType type) {
    // A page view goes out whatever the type is; only the second event depends on it.
    OmbrelEvt_PageView(name);
    LogPanelEvent(name + "_open", type);
}

void DataAnalysisMgr::LogPanelClose(const std::string& name, PanelEventLogType type) {
    LogPanelEvent(name + "_close", type);
}

void DataAnalysisMgr::LogPanelEvent(Text label, PanelEventLogType type) {
    using enum PanelEventLogType;
    // Here the label becomes the event ID, as the once-only mark is kept by ID. The other types
    // share a fixed ID and tell panels apart by label; Mix sends both the once-a-run event and the
    // repeated one.
    if (type == LifeCircleSingle) CustomEventLifeCircleSingle(label);
    if (type == Single || type == Mix) CustomEventSingleton(SINGLE_PANEL_EVENT, label);
    if (type == Repeat || type == Mix) CustomEvent(PANEL_EVENT, label);
}

} // namespace Brask
