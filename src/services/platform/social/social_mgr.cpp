/*
 * Wraps a single Android adapter behind the same interface that it implements itself, forwards
 * each request to it and then does the bookkeeping that belongs to some of them. That bookkeeping
 * is the count of text shares, the analytics events and the record that decides when to ask for a
 * rating. Playing time is the sum of a stored total and the stretch now running, and each focus
 * change closes or restarts that stretch. `Init` has to come first, because it creates the adapter
 * and starts the clock.
 */
#include "services/platform/social/social_mgr.h"

#include "base/wall_clock.h"
#include "engine/host/preferences.h"
#include "framework/data/language/i18_mgr.h"
#include "framework/data/tables/social_adapter_table.h"
#include "framework/runtime/core/random_helper.h"
#include "framework/runtime/events/engine_event_id.h"
#include "framework/runtime/text/helper_parse.h"
#include "framework/runtime/timing/time_stamps.h"
#include "framework/runtime/timing/timer.h"
#include "services/platform/analytics/data_analysis_define.h"
#include "services/platform/analytics/data_analysis_mgr.h"
#include "services/platform/startup/sdk_config.h"
#include "services/platform/startup/sdk_event_id.h"

namespace Brask {
namespace {

constexpr const char* RATE_RECORD_KEY = "record_rate_1202";
constexpr const char* APP_RUNTIME_RECORD_KEY = "record_runtime_12143";
constexpr const char* SHARE_TIME_RECORD_KEY = "share_key100";
// Measured in seconds of play, not of calendar time.
constexpr float SECONDS_BETWEEN_RATE_PANELS = 1200;

// The adapter reports no result, so this counts shares that were handed over, whatever the player
// then does with them.
void CountTextShare() {
    Preferences::SetInt(SHARE_TIME_RECORD_KEY, Preferences::GetInt(SHARE_TIME_RECORD_KEY) + 1);
    EventSystem::S().Send(EngineEventID::OnShare2Social);
    DataAnalysisMgr::S().CustomEvent(DataAnalysisDefine::SHARE_POSTCARD);
}

void OnShareImageFinishTick() {
    EventSystem::S().Send(SDKEventID::OnShareImageFinish);
}

} // namespace

void SocialMgr::Init() {
    // Held by its concrete type at first, because `InitWithConfig` is not part of `ISocialAdapter`
    // and can't be reached through `m_Adapter`.
    auto android = std::make_unique<AndroidSocialAdapter>();
    android->InitWithConfig(SDKConfig::S(), nullptr);
    m_Adapter = std::move(android);
    m_StartedRunning = WallClock::Uptime();
    EventSystem::S().Register(EngineEventID::OnApplicationFocusChange, {this, &SocialMgr::OnApplicationFocusChange});
    Log::i("Init[SocialMgr]");
}

void SocialMgr::ShareTextWithURL(Text title, Text msg, Text url) {
    adapter().ShareTextWithURL(title, msg, url);
    CountTextShare();
}

void SocialMgr::ShareTextWithURLByPackage(Text title, Text msg, Text url, Text package) {
    adapter().ShareTextWithURLByPackage(title, msg, url, package);
    CountTextShare();
}

// Going to the rating page ends the questions for good, through the negative mark that
// `RecordShowRatePanel` stores.
void SocialMgr::OpenMarketRatePage() {
    adapter().OpenMarketRatePage();
    RecordShowRatePanel();
}

void SocialMgr::OpenMarketDownloadPage(Text identifyer) {
    adapter().OpenMarketDownloadPage(identifyer);
    DataAnalysisMgr::S().CustomEvent(DataAnalysisDefine::CROSS_EXT, identifyer);
}

void SocialMgr::ShareImage(Text title, Text path) {
    adapter().ShareImage(title, path);
    // The finish event comes from this timer, not from an answer of the adapter. `GetShareTime`
    // does not count images.
    Timer::S().Post2Really(&OnShareImageFinishTick, 5);
    DataAnalysisMgr::S().CustomEvent(DataAnalysisDefine::SHARE_POSTCARD);
}

int SocialMgr::GetShareTime() const {
    return Preferences::GetInt(SHARE_TIME_RECORD_KEY);
}

std::optional<std::string> SocialMgr::GetRandomLanguageConfig(Text prefix) const {
    // Tries the language's own rows first, then the plain prefix. With the plain prefix "Tip", the
    // row "Tip_Count" gives the upper bound for the draw, and a draw of 2 reads the row "Tip_2".
    // Once a count row is found there is no further fallback: a missing text row ends the search
    // with nothing.
    for (const std::string& base : {prefix + I18Mgr::S().langugePrefix(), prefix}) {
        const TDSocialAdapter* count = TDSocialAdapterTable::GetData(base + "_Count");
        if (!count) continue;
        const int number = RandomHelper::Range(0, Helper::String2Int(count->param1));
        if (const TDSocialAdapter* text = TDSocialAdapterTable::GetData(Concat(base, "_", number))) return text->param1;
        Log::e("Invalid Count Config For RandomLanguageConfig:" + prefix);
        return std::nullopt;
    }
    Log::e("Not Find RandomLanguageConfig:" + prefix);
    return std::nullopt;
}

// A set adapter doubles as the sign that `Init` has run. Before that `m_StartedRunning` is 0, and
// the whole uptime would count as play.
float SocialMgr::GetGameTotalPlayingTime() const {
    // By the uptime, so that a clock set forward or back adds or takes away no time played.
    const double stretch = m_Adapter ? WallClock::Uptime() - m_StartedRunning : 0;
    return Preferences::GetFloat(APP_RUNTIME_RECORD_KEY) + static_cast<float>(stretch);
}

// The total is saved before the start is moved, or the stretch would be lost. With 100 stored and
// a start at uptime 50, losing focus at 80 stores 130; regaining it at 200 restarts there, so the
// 120 seconds away add nothing.
void SocialMgr::OnApplicationFocusChange(int, const Args& args) {
    if (!args.Get<bool>(0)) {
        Preferences::SetFloat(APP_RUNTIME_RECORD_KEY, GetGameTotalPlayingTime());
        Preferences::Save();
    }
    m_StartedRunning = WallClock::Uptime();
}

bool SocialMgr::NeedShowRatePanel() const {
    // A negative record means never ask again. The default of 1 lets a new player be asked after
    // 1201 seconds; a record of 3000 holds the question back until play passes 4200.
    const float lastAsked = Preferences::GetFloat(RATE_RECORD_KEY, 1);
    return lastAsked >= 0 && GetGameTotalPlayingTime() - lastAsked > SECONDS_BETWEEN_RATE_PANELS;
}

void SocialMgr::RecordOpenRatePanel() {
    Preferences::SetFloat(RATE_RECORD_KEY, GetGameTotalPlayingTime());
    Preferences::Save();
}

void SocialMgr::RecordShowRatePanel() {
    Preferences::SetFloat(RATE_RECORD_KEY, -1);
    Preferences::Save();
    DataAnalysisMgr::S().CustomEvent(DataAnalysisDefine::OPEN_MARKET);
}

} // namespace Brask
