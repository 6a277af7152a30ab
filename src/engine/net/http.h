#pragma once

// HTTP requests, three ways: blocking, polled, or with a callback on the main thread.
// Server certificates are always verified: the chain, its dates and the host name.

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>

using HttpHeaders = std::map<std::string, std::string>;

struct HttpRequest {
    std::string url{}; ///< http, https or file
    std::string method = "GET";
    std::string contentType{};
    HttpHeaders headers{};
    std::string body{};
    float timeoutSeconds = 0; ///< for each attempt; 0 waits for as long as data keeps coming
    int retries = 0;          ///< further attempts after a network or HTTP failure
    float retrySecondsDelay = 0;
    std::optional<int64_t> rangeStart{}; ///< asks for the bytes from this one to the end
    /// A longer body, announced or sent, ends the transfer as a failure. Each kind of download sets what fits it.
    int64_t maxBodyBytes = 256 << 20;
};

struct HttpResponse {
    int status = 0;             ///< 0 when no server answered
    std::string statusText;     ///< such as "Not Found"
    std::string error;          ///< empty unless the transfer failed or the status is 400 or more
    HttpHeaders headers;        ///< by lower-case name
    int64_t contentLength = -1; ///< as announced; -1 when it was not
    std::string body;

    bool ok() const { return error.empty(); }
    /// The header of that name in any letter case, or the empty text.
    std::string Header(std::string_view name) const;
};

namespace Http {

/// Takes the body piece by piece, in place of `HttpResponse::body`. Returning false or throwing ends the transfer.
using BodySink = std::function<bool(const HttpResponse& head, std::string_view piece)>;

/// Blocks until the last attempt has ended or `stop` is requested. A transfer into a sink is never retried.
HttpResponse Perform(const HttpRequest& request, const std::stop_token& stop = {}, const BodySink& sink = {});

/// Runs on the transfer's own thread once the response is complete, so that reading a large body costs no frame.
using Digest = std::function<void(HttpResponse& response)>;

/// Returns at once; `onDone` runs in a later frame, after `digest`.
void Send(HttpRequest request, std::function<void(const HttpResponse&)> onDone, Digest digest = {});

/// Trusts the authorities in this PEM file instead of the system's. Empty goes back to the system's.
void SetTrustedRoots(std::string pemFile);
std::string trustedRoots();

/// Stands in for the network, so that a test or a repeatable run never touches it. It is asked once a request, on
/// the requesting thread, and its answer is there at once. Empty goes back to the network.
void SetStandIn(std::function<HttpResponse(const HttpRequest&)> standIn);

} // namespace Http

/// A request under way on a thread of its own, for its owner to poll. Destroying it abandons the request.
class WebRequest {
public:
    explicit WebRequest(HttpRequest request, Http::Digest digest = {});

    bool isDone() const { return m_IsDone; }
    /// From 0 to 1. Without an announced length it still grows with every piece, so that a stall can be told.
    float progress() const { return m_Progress; }
    /// Throws until `isDone()`.
    const HttpResponse& response() const;

private:
    void Finish(HttpResponse response, const Http::Digest& digest);

    HttpResponse m_Response;
    std::atomic<float> m_Progress = 0;
    std::atomic<bool> m_IsDone = false;
    std::jthread m_Thread;
};
