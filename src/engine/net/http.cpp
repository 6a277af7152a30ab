#include "engine/net/http.h"

#include "base/text.h"

#include <curl/curl.h>

#include <condition_variable>
#include <memory>
#include <mutex>

namespace {

constexpr long CONNECT_SECONDS = 10;
constexpr long STALL_SECONDS = 60;

// Guards both settings below, which transfer threads read while others may set them.
std::mutex s_SettingsLock;
std::string s_TrustedRoots;
std::function<HttpResponse(const HttpRequest&)> s_StandIn;

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Free(handle); })>;

using ProgressSink = std::function<void(const HttpResponse& soFar)>;

/// One try at a request.
class Attempt {
public:
    // The sink and the progress callback are held by reference, and curl reads the request's body
    // in place, so all three must outlive the attempt.
    Attempt(const HttpRequest& request, const Http::BodySink& sink, const ProgressSink& onProgress)
        : m_Sink(sink), m_OnProgress(onProgress), m_MaxBodyBytes(request.maxBodyBytes) {
        // A static local is initialised once, even when several threads make their first attempt
        // together.
        [[maybe_unused]] static const CURLcode s_Started = curl_global_init(CURL_GLOBAL_DEFAULT);
        m_Easy.reset(curl_easy_init());
        m_Multi.reset(curl_multi_init());
        ConfigureConnection(request);
        ConfigureMessage(request);
    }

    HttpResponse Run(const std::stop_token& stop) {
        const CURLcode outcome = Transfer(stop);
        // Needed even after OnBody has run, since a response without a body never calls it.
        ReadStatus();
        // A message left by Forward says more than curl's general text, so it is kept here. A
        // status of 400 or more still replaces it, with text such as "HTTP 404 Not Found".
        if (outcome != CURLE_OK && m_Response.ok())
            m_Response.error = curl_easy_strerror(outcome);
        else if (m_Response.status >= 400)
            m_Response.error = "HTTP " + std::to_string(m_Response.status) + " " + m_Response.statusText;
        return std::move(m_Response);
    }

    /// Asking again would only bring the same body.
    bool isTooLong() const { return m_IsTooLong; }

private:
    void Set(CURLoption option, auto value) { curl_easy_setopt(m_Easy.get(), option, value); }

    void ConfigureConnection(const HttpRequest& request) {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https,file");
        // A request begun over https may not be redirected to plain http, and no redirect may lead
        // to a local file.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, 8L);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L); // never wait for a name look-up that hangs
        Set(CURLOPT_CONNECTTIMEOUT, CONNECT_SECONDS);
        // Together with the next line this ends a transfer that stays below 1 byte a second for 60
        // seconds, even when no total time is set.
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, STALL_SECONDS);
        // Curl takes 0 as no limit; 0.5 seconds becomes 500.
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));

        // Curl copies the path, so the lock need not outlast this call.
        const std::scoped_lock lock(s_SettingsLock);
        if (!s_TrustedRoots.empty()) Set(CURLOPT_CAINFO, s_TrustedRoots.c_str());
    }

    void ConfigureMessage(const HttpRequest& request) {
        if (request.method == "HEAD") {
            Set(CURLOPT_NOBODY, 1L);
        } else if (request.method != "GET") {
            // The explicit size lets the body contain zero bytes. Setting the fields makes the
            // request a POST; other methods, such as PUT, then only swap the verb.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            Set(CURLOPT_POSTFIELDS, request.body.data());
            if (request.method != "POST") Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
        }
        // A start of 500 becomes "500-", everything from byte 500 on.
        if (request.rangeStart) Set(CURLOPT_RANGE, (std::to_string(*request.rangeStart) + "-").c_str());

        if (!request.contentType.empty()) AddHeader("Content-Type", request.contentType);
        for (const auto& [name, value] : request.headers) AddHeader(name, value);
        Set(CURLOPT_HTTPHEADER, m_Headers.get());

        Set(CURLOPT_HEADERFUNCTION, &Forward<&Attempt::OnHeader>);
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &Forward<&Attempt::OnBody>);
        Set(CURLOPT_WRITEDATA, this);
    }

    void AddHeader(const std::string& name, const std::string& value) {
        // The append returns the list's head, which is new for the first header and the same
        // afterwards, so ownership is given up and taken back.
        m_Headers.reset(curl_slist_append(m_Headers.release(), (name + ": " + value).c_str()));
    }

    CURLcode Transfer(const std::stop_token& stop) {
        if (curl_multi_add_handle(m_Multi.get(), m_Easy.get()) != CURLM_OK) return CURLE_FAILED_INIT;
        // Runs on the thread that requests the stop. Waking the poll is a call curl allows from
        // another thread; without it a stop could go unnoticed for up to a second.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(m_Multi.get()); });
        int running = 1;
        while (!stop.stop_requested() && curl_multi_perform(m_Multi.get(), &running) == CURLM_OK && running > 0)
            curl_multi_poll(m_Multi.get(), nullptr, 0, 1000, nullptr);

        int queued = 0;
        const CURLMsg* message = curl_multi_info_read(m_Multi.get(), &queued);
        // No message means the loop ended before the transfer did, as after a stop, so it is
        // reported as aborted.
        const CURLcode outcome = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(m_Multi.get(), m_Easy.get());
        return outcome;
    }

    /// No exception may cross the library's C frames.
    template <bool (Attempt::*Handle)(std::string_view)>
    static size_t Forward(char* data, size_t, size_t size, void* self) {
        auto& attempt = *static_cast<Attempt*>(self);
        try {
            // Curl ends the transfer when the returned count differs from the size. A plain 0
            // would pass for success on an empty piece, which the error constant does not.
            return (attempt.*Handle)({data, size}) ? size : CURL_WRITEFUNC_ERROR;
        } catch (const std::exception& error) {
            attempt.m_Response.error = error.what();
            return CURL_WRITEFUNC_ERROR;
        }
    }

    bool OnHeader(std::string_view line) {
        if (line.starts_with("HTTP/")) {
            m_Response.headers.clear(); // those of a redirection
            // The reason follows the second space: in "HTTP/1.1 404 Not Found" that is at index
            // 12. Without one the text is empty.
            const size_t reason = line.find(' ', line.find(' ') + 1);
            m_Response.statusText = reason == std::string_view::npos ? "" : Trim(line.substr(reason));
        } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
            // Splits at the first colon, so a value may hold more of them. A repeated header keeps
            // its last value.
            m_Response.headers[ToLower(line.substr(0, colon))] = Trim(line.substr(colon + 1));
        }
        return true;
    }

    bool OnBody(std::string_view piece) {
        // Lets the sink and the progress callback see the status and the announced length from the
        // first piece on.
        ReadStatus();
        m_Received += std::ssize(piece);
        // An announced length over the limit fails at the first piece: with a limit of 100 and 500
        // announced, nothing is kept. An unknown length is -1, which leaves the count received to
        // decide.
        m_IsTooLong = std::max(m_Received, m_Response.contentLength) > m_MaxBodyBytes;
        if (m_IsTooLong)
            throw std::length_error("The body is longer than " + std::to_string(m_MaxBodyBytes) + " bytes");
        if (m_Sink) return m_Sink(m_Response, piece);
        m_Response.body += piece;
        if (m_OnProgress) m_OnProgress(m_Response);
        return true;
    }

    void ReadStatus() {
        long status = 0;
        curl_off_t length = -1;
        curl_easy_getinfo(m_Easy.get(), CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(m_Easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        m_Response.status = static_cast<int>(status);
        m_Response.contentLength = length;
    }

    const Http::BodySink& m_Sink;
    const ProgressSink& m_OnProgress;
    const int64_t m_MaxBodyBytes;
    int64_t m_Received = 0;
    bool m_IsTooLong = false;
    HttpResponse m_Response;
    // Members are destroyed in reverse order, so the easy handle goes first and the header list it
    // points to goes last.
    Owned<curl_slist, curl_slist_free_all> m_Headers;
    Owned<CURLM, curl_multi_cleanup> m_Multi;
    Owned<CURL, curl_easy_cleanup> m_Easy;
};

/// False when a stop cut the wait short.
bool Sleep(float seconds, const std::stop_token& stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    // The predicate never holds, so just the time running out or a stop ends the wait.
    std::condition_variable_any().wait_for(lock, stop, std::chrono::milliseconds(static_cast<long>(seconds * 1000)),
                                           [] { return false; });
    return !stop.stop_requested();
}

HttpResponse PerformWithRetries(const HttpRequest& request, const std::stop_token& stop, const Http::BodySink& sink,
                                const ProgressSink& onProgress) {
    // With 2 retries there are up to 3 attempts. A sink gets one, because pieces already handed
    // over cannot be taken back.
    for (int retriesLeft = sink ? 0 : request.retries;; --retriesLeft) {
        Attempt attempt(request, sink, onProgress);
        HttpResponse response = attempt.Run(stop);
        // Sleep comes last, so that no delay follows a success or the final attempt.
        if (response.ok() || attempt.isTooLong() || retriesLeft <= 0 || !Sleep(request.retrySecondsDelay, stop))
            return response;
    }
}

std::optional<HttpResponse> AskStandIn(const HttpRequest& request) {
    const std::scoped_lock lock(s_SettingsLock);
    return s_StandIn ? std::optional(s_StandIn(request)) : std::nullopt;
}

float ProgressOf(const HttpResponse& soFar) {
    // Without an announced length the rest is taken as 1 MiB: after 1 MiB the progress is 0.5,
    // after 3 MiB 0.75, and it approaches 1 without end.
    constexpr float GUESSED_REST = 1 << 20;
    const auto received = static_cast<float>(soFar.body.size());
    return received / (soFar.contentLength > 0 ? static_cast<float>(soFar.contentLength) : received + GUESSED_REST);
}

} // namespace

std::string HttpResponse::Header(std::string_view name) const {
    const auto found = headers.find(ToLower(name));
    return found == headers.end() ? std::string() : found->second;
}

HttpResponse Http::Perform(const HttpRequest& request, const std::stop_token& stop, const BodySink& sink) {
    std::optional<HttpResponse> answer = AskStandIn(request);
    if (!answer) return PerformWithRetries(request, stop, sink, {});
    // The sink gets the whole body as one piece, and a head whose body is already empty, much as
    // in a real transfer.
    if (sink && !answer->body.empty()) sink(*answer, std::exchange(answer->body, {}));
    return *answer;
}

void Http::SetTrustedRoots(std::string pemFile) {
    const std::scoped_lock lock(s_SettingsLock);
    s_TrustedRoots = std::move(pemFile);
}

void Http::SetStandIn(std::function<HttpResponse(const HttpRequest&)> standIn) {
    const std::scoped_lock lock(s_SettingsLock);
    s_StandIn = std::move(standIn);
}

std::string Http::trustedRoots() {
    const std::scoped_lock lock(s_SettingsLock);
    return s_TrustedRoots;
}

WebRequest::WebRequest(HttpRequest request, Http::Digest digest) {
    // Done before the constructor returns, and no thread is started.
    if (std::optional<HttpResponse> answer = AskStandIn(request)) {
        Finish(*std::move(answer), digest);
        return;
    }
    // The closure owns the request, but uses this object. As the last member, the thread is
    // destroyed first: it is told to stop and joined while the other members still exist.
    m_Thread =
        std::jthread([this, request = std::move(request), digest = std::move(digest)](const std::stop_token& stop) {
            Finish(PerformWithRetries(request, stop, {},
                                      [this](const HttpResponse& soFar) { m_Progress = ProgressOf(soFar); }),
                   digest);
        });
}

void WebRequest::Finish(HttpResponse response, const Http::Digest& digest) {
    if (digest) digest(response);
    m_Response = std::move(response);
    m_Progress = 1;
    // Must come last. Setting the flag publishes the response to the polling thread, which may
    // read it as soon as it sees true.
    m_IsDone = true;
}

const HttpResponse& WebRequest::response() const {
    if (!m_IsDone) throw std::logic_error("The request is still under way");
    return m_Response;
}
