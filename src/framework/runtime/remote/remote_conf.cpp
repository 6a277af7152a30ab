#include "framework/runtime/remote/remote_conf.h"

#include "base/console.h"
#include "base/json/json_mapper.h"

namespace Brask::CustomExtensions {
namespace {

/// A value is a few parameters: far more than any holds, and little enough to read in no time.
constexpr int64_t MAX_ANSWER_BYTES = 64 << 10;

void Logged(const Action& step) try { step(); } catch (const std::exception& exception) {
    Console::Error(Concat("remote conf :", exception.what()));
}

/// Why the service gave no value, or nothing when it did.
std::string FailureOf(const HttpResponse& response) {
    if (response.ok() && response.status == 200) return {};
    // At 200 the error is the answer's, set where it was read.
    const bool bare = response.status == 0 || response.status == 200;
    return bare ? response.error : Concat(response.status, " >>> ", response.error);
}

/// Empty when the service has none.
std::string ValueIn(const std::string& body) {
    const auto answer = JsonMapper::ToObject<std::optional<RemoteConfResponse>>(body);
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
        .maxBodyBytes = MAX_ANSWER_BYTES,
    };
}

void FetchRemoteConfParams(const std::string& appName, const std::string& key, Run<const std::string&> responseCallback,
                           Run<> failedCallback, const std::string& channelId, const std::string& baseUrl,
                           HttpHeaders headers) {
    // The answer is read on the transfer's thread, and its body then holds the value alone. Nothing is logged there:
    // the listeners of the log hear it on the main thread, from `onDone`.
    const auto toValue = [](HttpResponse& response) {
        std::string value;
        if (FailureOf(response).empty()) {
            try {
                value = ValueIn(response.body);
            } catch (const std::exception& exception) {
                response.error = Concat("remote conf :", exception.what());
            }
        }
        response.body = std::move(value);
    };
    const auto onDone = [responseCallback, failedCallback](const HttpResponse& response) {
        if (const std::string failure = FailureOf(response); !failure.empty()) Console::Error(failure);
        Logged([&] { response.body.empty() ? failedCallback() : responseCallback(response.body); });
    };
    Http::Send(GetRequestHelper_GetRemoteConf(appName, key, channelId, baseUrl, std::move(headers)), onDone, toValue);
}

} // namespace Brask::CustomExtensions
