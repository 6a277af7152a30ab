// Refreshes the tables of settings, ads and other apps from a server, at most every three hours. The copies go where
// the table loader finds them before the shipped ones.
#pragma once

#include "framework/data/resources/res_loader.h"

namespace Brask {

class RemoteConfigMgr : public TSingleton<RemoteConfigMgr> {
public:
    static constexpr const char* KEY_LAST_UPDATE_TIME = "k_lpt123";

    void Init();
    /// A further table file, with its extension, for the next check to fetch.
    void AddExtendConfig(std::string name) { m_ExtendConfigs.push_back(std::move(name)); }
    /// The listener runs when the check is over, however it went.
    void StartChecker(Action listener);

    static bool CheckNeedUpdateConfigFile();
    std::string GetAssetUrl(const std::string& path) const;

    /// Whether the app table names a later version of this game.
    static bool CheckAppHasNewVersion();
    /// "1.2.3" reads 1.0203. Throws for a text without a point.
    static float SafetyParseFloat(std::string_view value);

    /// Scheme and host, with no trailing slash. While it is empty, as shipped, nothing is fetched.
    std::string serverBase;

private:
    void UpdateConfigFile();
    void DownloadRemoteConfigFile();
    void AddDownloadFile(const std::string& name);
    void OnConfigFileDownloadResult(bool result, IRes& res);
    void OnConfigDownloadFinish();
    void OnStepFinish();

    ResLoaderPtr m_ResLoader;
    Action m_Listener;
    std::vector<std::string> m_ExtendConfigs;
    bool m_IsDownloadRemoteSuccess = true;
};

} // namespace Brask
