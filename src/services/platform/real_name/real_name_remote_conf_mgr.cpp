/*
 * Fetches the remote settings and passes on their arrival as an event, which RealNameMgr takes as
 * its cue to look at the switch.
 */
#include "services/platform/real_name/real_name_remote_conf_mgr.h"

#include "base/json/json_mapper.h"
#include "framework/runtime/events/engine_event_id.h"
#include "framework/runtime/events/event_system.h"
#include "framework/runtime/remote/remote_conf.h"
#include "services/platform/real_name/real_name_mgr.h"

namespace Brask {

void RealNameRemoteConfMgr::Init(const std::string& url, const std::string& appName, const std::string& channel) {
    // Without an address or an app name nothing is requested. The manager still subscribes below,
    // but this call then brings it no answer.
    if (!url.empty() && !appName.empty()) {
        CustomExtensions::FetchRemoteConfParams(appName, "real_name_params",
                                                {this, &RealNameRemoteConfMgr::OnRemoteValueFetched}, nullptr, channel,
                                                url, {{"Content-Encoding", "gzip"}});
    }
    RealNameMgr::S().Init();
}

void RealNameRemoteConfMgr::OnRemoteValueFetched(const std::string& value) {
    // A JSON null gives the default record, with everything off. The data must be in place before
    // the event, because the listener reads it at once. If parsing throws, the old data stays and
    // no event is sent.
    m_Data = JsonMapper::ToObject<std::optional<ParamsResponse>>(value).value_or(ParamsResponse());
    EventSystem::S().Send(EngineEventID::OnRealNameRemoteConfFetched);
}

} // namespace Brask
