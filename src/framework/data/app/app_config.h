// The application's settings, from content/resources/Config/AppConfig.asset.
#pragma once

#include "base/fields.h"
#include "framework/runtime/core/log.h"

#include <memory>
#include <string>

namespace Brask {

NAMED_ENUM(eServerMode, kLocal, kRemote)
NAMED_ENUM(APP_MODE, DebugMode, TestMode, ReleaseMode)

struct DebugSetting {
    std::string dumpPath;
    bool dumpToScreen = false;
    bool dumpToFile = true;
    FIELDS(dumpPath, dumpToScreen, dumpToFile)
};

struct AppConfig {
    /// A copy of the asset, made on first use and free to be changed. Throws `NullReference` when there is none.
    static AppConfig& S();
    /// Makes a fresh copy the instance; null when the package holds neither asset.
    static std::shared_ptr<AppConfig> LoadInstance();

    /// Sets the logger's level.
    void InitAppConfig() const;

    std::string serverIp;
    int serverPort = 0;
    eServerMode serverMode = eServerMode::kLocal;
    APP_MODE appMode = APP_MODE::DebugMode;
    DebugSetting debugSetting;
    LogLevel logLevel = LogLevel::Max;
    bool isGuideActive = false;
    bool isResUpdateActive = false;
    std::string resUpdateVersion;
    std::string MediationAppkey, MediationChannelID;
    std::string SupportMail;
    FIELDS(serverIp, serverPort, serverMode, appMode, debugSetting, logLevel, isGuideActive, isResUpdateActive,
           resUpdateVersion, MediationAppkey, MediationChannelID, SupportMail)
};

} // namespace Brask
