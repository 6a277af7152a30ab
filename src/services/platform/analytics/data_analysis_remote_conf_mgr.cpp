/*
 * Requests one named parameter set from the configured address, stores the parsed answer and then
 * announces it with an event, after which data() can be read.
 */
#include "services/platform/analytics/data_analysis_remote_conf_mgr.h"

#include "base/json/json_mapper.h"
#include "framework/runtime/core/log.h"
#include "framework/runtime/events/event_system.h"
#include "framework/runtime/remote/remote_conf.h"
#include "services/platform/startup/sdk_config.h"
#include "services/platform/startup/sdk_event_id.h"

namespace Brask {

void DataAnalysisRemoteConfMgr::Init() {
    const SDKConfig& config = SDKConfig::S();
    // Ends without the event, so listeners hear nothing and data() keeps its empty defaults.
    if (config.remoteConfAppName.empty() || config.remoteConfUrl.empty()) return Log::e(">>> SDKConfig云配地址为空");
    CustomExtensions::FetchRemoteConfParams(config.remoteConfAppName, "data_analysis_params",
                                            {this, &DataAnalysisRemoteConfMgr::OnRemoteValueFetched}, nullptr, "all",
                                            config.remoteConfUrl, {});
}

void DataAnalysisRemoteConfMgr::OnRemoteValueFetched(const std::string& value) {
    // An answer that maps to no object leaves empty parameters, and the event is still sent.
    m_Data = JsonMapper::ToObject<std::optional<ParamsResponse>>(value).value_or(ParamsResponse());
    EventSystem::S().Send(SDKEventID::OnDataAnalysisRemoteConfFetched);
}

} // namespace Brask
