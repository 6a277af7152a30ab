#include "framework/runtime/remote/remote_conf.h"

#include "base/console.h"
#include "base/json/json_mapper.h"

namespace Brask::CustomExtensions {
namespace {

void Logged(const Action& step) try { step(); } catch (const std::exception& exception) {
    Console::Error(Concat("remote conf :", exception.what()));
}

/// Empty when the service has none.
std::string ValueIn(const HttpResponse& response) {
    if (!response.ok() || response.status != 200) {
        Console::Error(response.status == 0 ? response.error : Concat(response.status, " >>> ", response.error));
        return {};
    }
    const auto answer = JsonMapper::ToObject<std::optional<RemoteConfResponse>>(response.body);
    return answer && answer->success ? Require(answer->data).v : "";
}

} // namespace

HttpRequest GetRequestHelper_GetRemoteConf(const std::string& appName, const std::string& key,
                                           const std::string& channelId, const std::string& baseUrl,
                                           HttpHeaders headers) {
    return {
        .url = baseUrl + Format("/v1/kv/{0}/{1}/{2}", appName, channelId, key),
        .contentType = "application/json",
        .headers = std::move(headers),
        .timeoutSeconds = 15,
        .retries = 3,
        .retrySecondsDelay = 5,
    };
}

void FetchRemoteConfParams(const std::string& appName, const std::string& key, Run<const std::string&> responseCallback,
                           Run<> failedCallback, const std::string& channelId, const std::string& baseUrl,
                           HttpHeaders headers) {
    const auto onDone = [responseCallback, failedCallback](const HttpResponse& response) {
        std::string value;
        Logged([&] { value = ValueIn(response); });
        Logged([&] { value.empty() ? failedCallback() : responseCallback(value); });
    };
    Http::Send(GetRequestHelper_GetRemoteConf(appName, key, channelId, baseUrl, std::move(headers)), onDone);
}

} // namespace Brask::CustomExtensions
