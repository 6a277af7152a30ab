/*
 * Hands the crash settings from `SDKConfig` to the Java reporter class through static calls, or
 * does nothing when they are disabled.
 */
#include "services/platform/startup/crash_report_mgr.h"

#include "engine/bridge/android.h"
#include "framework/runtime/core/log.h"
#include "services/platform/startup/sdk_config.h"

namespace Brask {

void CrashReportMgr::Init() {
    const CrashReportConfig& config = SDKConfig::S().crashReportConfig;
    if (!config.isEnable) return;
    const AndroidObject reporter = Android::Class("com.moxhaven.sdk.CrashReporter");
    // Set ahead of `start`, so that the reporter starts with the mode in place.
    reporter.Call("setDebugMode", config.isDebugMode);
    reporter.Call("start", config.crashReportIdAndroid);
    Log::i("Init[CrashReportMgr]");
}

} // namespace Brask
