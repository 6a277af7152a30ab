/*
 * Runs the startup of the platform services in stages: analytics first, then consent, then
 * permissions, then everything else. The stages are joined by `OnPrivacyAccept` and by the
 * permission answer. `Init` must precede `CheckPrivacy`, because it registers the handler that
 * carries startup on after consent.
 */
#include "services/platform/startup/sdk_mgr.h"

#include "engine/host/preferences.h"
#include "framework/runtime/android/permissions.h"
#include "framework/runtime/core/log.h"
#include "framework/runtime/input/key_code_tracker.h"
#include "services/ads/ads_mgr.h"
#include "services/platform/analytics/data_analysis_mgr.h"
#include "services/platform/analytics/data_analysis_remote_conf_mgr.h"
#include "services/platform/bridges/main_thread.h"
#include "services/platform/push/notification_mgr.h"
#include "services/platform/push/push_mgr.h"
#include "services/platform/real_name/real_name_remote_conf_mgr.h"
#include "services/platform/social/social_mgr.h"
#include "services/platform/startup/crash_report_mgr.h"
#include "services/platform/startup/distribution_channel.h"
#include "services/platform/startup/privacy_mgr.h"
#include "services/platform/startup/sdk_config.h"
#include "services/platform/startup/sdk_event_id.h"
#include "services/platform/support/support_mgr.h"

namespace Brask {
namespace {

constexpr const char* NOTIFICATIONS_CLOSED_KEY = "sdkmgr_close_notify_state";

} // namespace

void LetBackKeyQuit() {
    Preferences::SetInt(KeyCodeTracker::CHANNEL_EXIT_KEY, 1);
}

void SDKMgr::Init() {
    DataAnalysisMgr::S().Init();
    EventSystem::S().Register(SDKEventID::OnPrivacyAccept, {this, &SDKMgr::OnPrivacyAccept});
    LetBackKeyQuit();
    Log::i("Init[SDKMgr]");
}

void SDKMgr::CheckPrivacy(OnEvent privacyAccept) {
    // Registered before `ShowPrivacy`, which may send the event at once when no dialog is needed.
    EventSystem::S().Register(SDKEventID::OnPrivacyAccept, std::move(privacyAccept));
    PrivacyMgr::S().Init([] { EventSystem::S().Send(SDKEventID::OnPrivacyAccept); }, nullptr);
    PrivacyMgr::S().ShowPrivacy();
}

void SDKMgr::OnPrivacyAccept() {
    using namespace AndroidPermissionDefine;
    // Granted or refused, each answer takes the same path, so a refusal doesn't stop startup. The
    // wrapper brings the call to the main thread.
    const auto onAnyAnswer = ForMainThread<const std::string&>({this, &SDKMgr::InitSDKAfterRequestPermission});
    CustomExtensions::RequestPermissions({READ_PHONE_STATE, WRITE_EXTERNAL_STORAGE, ACCESS_COARSE_LOCATION},
                                         onAnyAnswer, onAnyAnswer, onAnyAnswer);
    Log::i("Init[SDKMgr] After Privacy");
}

void SDKMgr::InitSDKAfterRequestPermission() {
    // Several permissions can bring several answers, and the consent event can come more than
    // once. The flag is set on the first pass, so the services start a single time.
    if (std::exchange(m_PermissionChecked, true)) return;

    // From here on `GetChannelId` can read the package's channel, so this goes ahead of the
    // services.
    SplitAppHandler::Init();
    DataAnalysisMgr::S().InitSupplement();
    DataAnalysisRemoteConfMgr::S().Init();
    DataAnalysisMgr::S().CustomEventDailySingle("InitAfterPermission", "init", true);
    CrashReportMgr::S().Init();
    SupportMgr::S().Init(SDKConfig::S().supportConfig);
    SocialMgr::S().Init();
    NotificationMgr::S().Init();
    PushMgr::S().Init();
    AdsMgr::S().Init();
    AdsMgr::S().InitAllAdData();
    AdsMgr::S().PreloadAllAd();

    // Sent last, so that listeners find the services above already initialised.
    EventSystem::S().Send(SDKEventID::OnPemissionCallBack);
    Log::i("Init[SDKMgr] After Permission");
}

void SDKMgr::RequestRealNameSys(const std::string& url, const std::string& appName) {
    RealNameRemoteConfMgr::S().Init(url, appName, "all");
}

void SDKMgr::WhenFocused(bool focused) {
    // `Existing` is asked instead of `S()`, and null is allowed for, because focus can change
    // before analytics has been set up.
    DataAnalysisMgr* hub = DataAnalysisMgr::Existing();
    if (focused && hub && hub->isAdapterInited()) hub->CheckRetention();
}

void SDKMgr::SetNotificationState(bool open) {
    // The stored value is inverted: 1 means closed and 0 means open.
    Preferences::SetInt(NOTIFICATIONS_CLOSED_KEY, open ? 0 : 1);
    if (open) {
        NotificationMgr::S().ReopenNotification();
        PushMgr::S().ResumePush();
    } else {
        NotificationMgr::S().CleanNotification();
        PushMgr::S().StopPush();
    }
}

void SDKMgr::CheckNotificationState() {
    // Applies the stored choice again by way of the setter, which writes the same state back and
    // brings both notification services into line with it.
    SetNotificationState(Preferences::GetInt(NOTIFICATIONS_CLOSED_KEY) == 0);
}

} // namespace Brask
