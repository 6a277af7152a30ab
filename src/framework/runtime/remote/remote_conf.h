#pragma once

// One value from the key-value service, stored there under an application, a channel and a key.

#include "base/fields.h"
#include "engine/net/http.h"
#include "framework/runtime/core/runner.h"

namespace Brask {

struct RemoteConfData {
    std::string app, k, ns;
    std::string v; ///< The value.
    FIELDS(app, k, ns, v)
};

struct RemoteConfResponse {
    bool success = false;
    std::string msg;
    std::optional<RemoteConfData> data;
    FIELDS(success, msg, data)
};

namespace CustomExtensions {

HttpRequest GetRequestHelper_GetRemoteConf(const std::string& appName, const std::string& key,
                                           const std::string& channelId, const std::string& baseUrl,
                                           HttpHeaders headers = {});

/// Returns at once. In a later frame exactly one of the two callbacks runs; an empty value counts as a failure.
void FetchRemoteConfParams(const std::string& appName, const std::string& key, Run<const std::string&> responseCallback,
                           Run<> failedCallback, const std::string& channelId, const std::string& baseUrl,
                           HttpHeaders headers = {});

} // namespace CustomExtensions
} // namespace Brask
