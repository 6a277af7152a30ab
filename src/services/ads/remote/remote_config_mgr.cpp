/*
 * Downloads table files through one loader, then has two of the tables read again and the ad data
 * rebuilt from them. Control runs from StartChecker through the time check and the downloads to
 * OnStepFinish, which is reached directly when nothing is to be fetched. A single flag, set before
 * the downloads and cleared by a failed file, decides whether the time is stored and the tables
 * are read again. Two static helpers deal with version texts.
 */
#include "services/ads/remote/remote_config_mgr.h"

#include "base/numbers.h"
#include "base/text.h"
#include "base/wall_clock.h"
#include "engine/host/application.h"
#include "engine/host/preferences.h"
#include "framework/data/app/app_config.h"
#include "framework/data/downloads/hot_update_res.h"
#include "framework/data/files/file_path.h"
#include "framework/data/resources/res_mgr.h"
#include "framework/data/tables/ad_tables.h"
#include "framework/data/tables/app_config_table.h"
#include "framework/data/tables/remote_config_table.h"
#include "framework/data/tables/table_mgr.h"
#include "framework/runtime/timing/time_stamps.h"
#include "services/ads/ads_mgr.h"
#include "services/platform/analytics/data_analysis_mgr.h"
#include "services/platform/startup/sdk_config.h"

namespace Brask {
namespace {

constexpr int64_t kSecondsBetweenUpdates = 10800;
constexpr int kGuessedFileSize = 1000;
constexpr const char* kRelativePath = "config/";

/// Five times the longest table that ships, and read well within a frame even on a busy machine.
constexpr size_t kMaxTableBytes = 64 << 10;

/// Tells a table from an error page, or from a body too long to be one.
bool ConfigFileValidChecker(std::string_view raw) {
    return raw.starts_with("ID") && raw.size() <= kMaxTableBytes;
}

void OnTableReloadFinish() {
    AdsMgr::S().ReInitAllAdData();
}

/// Without its trailing zeros, so that "1.2" equals "1.2.0".
std::vector<int> VersionNumbers(std::string_view version) {
    std::vector<int> numbers;
    // A part that does not parse counts as 0, so a malformed version still compares instead of
    // failing.
    for (const std::string& part : Split(version, '.')) numbers.push_back(TryParseInt(part).value_or(0));
    while (!numbers.empty() && numbers.back() == 0) numbers.pop_back();
    return numbers;
}

} // namespace

void RemoteConfigMgr::Init() {
    if (!m_ResLoader) m_ResLoader = ResLoader::Allocate("RemoteConfig");
}

void RemoteConfigMgr::StartChecker(Action listener) {
    Init();
    m_Listener = std::move(listener);
    if (AppConfig::S().isResUpdateActive)
        UpdateConfigFile();
    else
        m_Listener();
    DataAnalysisMgr::S().CheckRemoteConfig();
}

void RemoteConfigMgr::UpdateConfigFile() {
    if (!serverBase.empty() && CheckNeedUpdateConfigFile())
        DownloadRemoteConfigFile();
    else
        OnStepFinish();
}

bool RemoteConfigMgr::CheckNeedUpdateConfigFile() {
    const std::string last = Preferences::GetString(KEY_LAST_UPDATE_TIME);
    // Stored text that is not a number makes the check due. Otherwise more than 10800 seconds must
    // have passed, so at exactly 10800 it is still too soon.
    return !TryParseLong(last) || TimeHelper::PassSecond(last) > kSecondsBetweenUpdates;
}

void RemoteConfigMgr::DownloadRemoteConfigFile() {
    m_ResLoader->ReleaseAllRes();
    // Must be set before the loader starts, because the file results only clear it; otherwise one
    // failed check would spoil the next.
    m_IsDownloadRemoteSuccess = true;
    for (const char* name : {"app_config.txt", "remote_config.txt", "ad_config.txt"}) AddDownloadFile(name);
    for (const std::string& name : m_ExtendConfigs) AddDownloadFile(name);
    m_ResLoader->LoadAsync({this, &RemoteConfigMgr::OnConfigDownloadFinish});
}

void RemoteConfigMgr::AddDownloadFile(const std::string& name) {
    const std::string path = kRelativePath + name;
    // The same relative path serves both ends: "config/ad_config.txt" is appended to the local
    // resource folder and to the server address.
    HotUpdateRes::AddTo(*m_ResLoader, name, {this, &RemoteConfigMgr::OnConfigFileDownloadResult})
        .SetUpdateInfo(FilePath::persistentDataPath4Res() + path, GetAssetUrl(path), kGuessedFileSize,
                       &ConfigFileValidChecker);
}

std::string RemoteConfigMgr::GetAssetUrl(const std::string& path) const {
    const std::string app(Trim(SDKConfig::S().bundleIDAndroid)), version(Trim(AppConfig::S().resUpdateVersion));
    // With the app id "a.b" and the version "7", "config/x.txt" becomes the base plus
    // "/a.b/7/config/x.txt". A blank version drops its segment together with the slash, giving
    // "/a.b/config/x.txt".
    return serverBase + "/" + app + "/" + (version.empty() ? path : version + "/" + path);
}

void RemoteConfigMgr::OnConfigFileDownloadResult(bool result, IRes& res) {
    if (result) return Log::i("Update Config Success:" + res.name());
    m_IsDownloadRemoteSuccess = false;
    Log::w("Update Config Error:" + res.name());
}

void RemoteConfigMgr::OnConfigDownloadFinish() {
    // One failed file is enough to leave the old time in place, so the next check is due again and
    // fetches the whole set.
    if (m_IsDownloadRemoteSuccess) {
        Preferences::SetString(KEY_LAST_UPDATE_TIME, std::to_string(WallClock::Now().ticks()));
        ResMgr::S().PostIEnumerator(TableMgr::S().ReadAll(
            {TDRemoteConfigTable::metaData(), TDAdConfigTable::metaData()}, &OnTableReloadFinish));
    }
    // The listener is not made to wait for OnTableReloadFinish, so it must not count on the new ad
    // data being in place.
    OnStepFinish();
}

void RemoteConfigMgr::OnStepFinish() {
    // The listener is taken out of the member before it runs. It can therefore start another check
    // and store a new listener without losing it.
    std::exchange(m_Listener, {})();
    Log::i("Config Update Finish.");
    DataAnalysisMgr::S().CheckRemoteConfig();
}

bool RemoteConfigMgr::CheckAppHasNewVersion() {
    const auto* app = TDAppConfigTable::GetConfigHandler(Application::IDENTIFIER);
    // The parts compare as numbers from the left, so "1.10" is later than "1.9", and "1.2.1" is
    // later than "1.2". An app without a row in the table has no new version.
    return app && VersionNumbers(app->version()) > VersionNumbers(Application::VERSION);
}

float RemoteConfigMgr::SafetyParseFloat(std::string_view value) {
    const size_t point = value.find('.');
    if (point == std::string_view::npos) throw ParseError(value, "a version");
    // The tail keeps its leading point: for "1.2.3" it is ".2.3", which becomes "0203" and follows
    // the "1" and a new point.
    return ParseFloat(Format("{0}.{1}", value.substr(0, point), ReplaceAll(value.substr(point), ".", "0")));
}

} // namespace Brask
