#pragma once

#include "engine/net/http.h"

#include <memory>
#include <vector>

/// A web server on the loopback interface, for as long as a test holds it.
class TestServer {
public:
    /// The certificate that the server shows. All but `SelfSigned` are trusted as roots while it runs.
    enum class Tls { Off, Valid, SelfSigned, Expired, WrongHost };

    struct Request {
        std::string method, path, body;
        HttpHeaders headers; ///< by lower-case name
    };
    struct Answer {
        int status = 200;
        std::string body{};
        HttpHeaders headers{};
        std::optional<size_t> cutAfter{}; ///< Announces the whole body, and hangs up after so many bytes.
        bool ignoresRange = false;
    };

    explicit TestServer(Tls tls = Tls::Off);
    ~TestServer();

    /// "http://127.0.0.1:port" followed by `path`.
    std::string Url(std::string_view path = "") const;

    /// Answers `path` with any method, honouring byte ranges. Unknown paths get 404.
    void Serve(const std::string& path, std::string body, int status = 200);
    /// The handler runs on one of the server's threads.
    void Serve(const std::string& path, std::function<Answer(const Request&)> handler);
    /// Takes requests for `path` and does not answer while the server lives.
    void Stall(const std::string& path);

    std::vector<Request> requests() const;

private:
    struct State;
    std::unique_ptr<State> m_State;
};
