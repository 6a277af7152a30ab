/*
 * Runs an httplib server on a thread of its own and answers from handlers kept by path. The
 * constructor binds a free port, hands the certificate to the client as a root where the mode
 * wants that, and returns once the server is running. Each request is recorded under `lock`, and
 * its handler then runs outside it. Handlers may block on the `closing` latch, which the
 * destructor opens before it stops the server.
 */
#include "support/test_server.h"

#include "base/text.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <filesystem>
#include <latch>

namespace {

/// A self-signed certificate, made afresh so that it never runs out.
struct Certificate {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> x509{X509_new(), X509_free};

    explicit Certificate(TestServer::Tls tls) {
        constexpr long DAY = 86400;
        X509_set_version(x509.get(), X509_VERSION_3);
        // Times are offsets from now in seconds. An expired certificate ran from two days ago to
        // one day ago; the others run until tomorrow.
        X509_gmtime_adj(X509_getm_notBefore(x509.get()), -2 * DAY);
        X509_gmtime_adj(X509_getm_notAfter(x509.get()), tls == TestServer::Tls::Expired ? -DAY : DAY);
        X509_set_pubkey(x509.get(), key.get());

        X509_NAME* name = X509_get_subject_name(x509.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("test server"), -1,
                                   -1, 0);
        // Issuer and subject are the same and the key signs its own certificate, so the file that
        // WriteTo makes can serve as the root.
        X509_set_issuer_name(x509.get(), name);

        const char* host = tls == TestServer::Tls::WrongHost ? "DNS:elsewhere.invalid" : "IP:127.0.0.1";
        X509_EXTENSION* hosts = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, host);
        // X509_add_ext stores a copy, so the extension is still ours to free. Signing comes last
        // because the signature covers all that was set before.
        X509_add_ext(x509.get(), hosts, -1);
        X509_EXTENSION_free(hosts);
        X509_sign(x509.get(), key.get(), EVP_sha256());
    }

    void WriteTo(const std::string& path) const {
        const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(path.c_str(), "w"), BIO_free);
        PEM_write_bio_X509(file.get(), x509.get());
    }
};

} // namespace

struct TestServer::State {
    std::unique_ptr<httplib::Server> server;
    std::string base;
    std::string rootsFile;
    std::thread thread;
    std::latch closing{1};

    std::mutex lock;
    std::map<std::string, std::function<Answer(const Request&)>> handlers;
    std::vector<Request> requests;

    void Handle(const httplib::Request& in, httplib::Response& out) {
        Request request{in.method, in.path, in.body, {}};
        for (const auto& [name, value] : in.headers) request.headers[ToLower(name)] = value;

        std::unique_lock guard(lock);
        requests.push_back(request);
        // An unknown path gets an empty function here, which becomes the 404 below. The handler is
        // copied so that it can run unlocked: a stalled one would otherwise block requests() and
        // all other paths.
        const auto handler = handlers[in.path];
        guard.unlock();

        const Answer answer = handler ? handler(request) : Answer{404};
        // httplib cuts the body to `ranges` after this returns. Clearing them sends the whole body
        // with 200, where a ranged request would get 206.
        if (answer.ignoresRange) const_cast<httplib::Request&>(in).ranges.clear();
        out.status = answer.status == 200 && !in.ranges.empty() ? 206 : answer.status;
        // The response announces the full size, but returning false ends it early: with a body of
        // 1000 bytes and cutAfter 300, the client is promised 1000 and gets 300.
        const auto sendAndHangUp = [answer](size_t offset, size_t, httplib::DataSink& sink) {
            sink.write(answer.body.data() + offset, *answer.cutAfter);
            return false;
        };
        if (answer.cutAfter)
            out.set_content_provider(answer.body.size(), "application/octet-stream", sendAndHangUp);
        else
            out.set_content(answer.body, "application/octet-stream");
        for (const auto& [name, value] : answer.headers) out.set_header(name, value);
    }
};

TestServer::TestServer(Tls tls) : m_State(std::make_unique<State>()) {
    State& state = *m_State;
    const Certificate certificate(tls);
    if (tls == Tls::Off)
        state.server = std::make_unique<httplib::Server>();
    else
        state.server = std::make_unique<httplib::SSLServer>(certificate.x509.get(), certificate.key.get());

    const httplib::Server::Handler handle = [&state](const httplib::Request& in, httplib::Response& out) {
        state.Handle(in, out);
    };
    state.server->Get(".*", handle).Post(".*", handle).Put(".*", handle);
    const std::string port = std::to_string(state.server->bind_to_any_port("127.0.0.1"));
    state.base = (tls == Tls::Off ? "http://127.0.0.1:" : "https://127.0.0.1:") + port;

    // Expired and WrongHost are trusted as roots too, so that a client can refuse them only for
    // their date or their name.
    if (tls != Tls::Off && tls != Tls::SelfSigned) {
        state.rootsFile = std::filesystem::temp_directory_path() / ("moxhaven-test-root-" + port + ".pem");
        certificate.WriteTo(state.rootsFile);
        Http::SetTrustedRoots(state.rootsFile);
    }

    state.thread = std::thread([&state] { state.server->listen_after_bind(); });
    while (!state.server->is_running()) std::this_thread::yield();
}

TestServer::~TestServer() {
    // The latch opens first: join waits for the server's workers, and a stalled one would never
    // finish.
    m_State->closing.count_down();
    m_State->server->stop();
    m_State->thread.join();
    if (!m_State->rootsFile.empty()) {
        Http::SetTrustedRoots("");
        std::filesystem::remove(m_State->rootsFile);
    }
}

std::string TestServer::Url(std::string_view path) const {
    return m_State->base + std::string(path);
}

void TestServer::Serve(const std::string& path, std::string body, int status) {
    Serve(path, [answer = Answer{status, std::move(body)}](const Request&) { return answer; });
}

void TestServer::Serve(const std::string& path, std::function<Answer(const Request&)> handler) {
    const std::scoped_lock guard(m_State->lock);
    m_State->handlers[path] = std::move(handler);
}

void TestServer::Stall(const std::string& path) {
    Serve(path, [this](const Request&) {
        m_State->closing.wait();
        return Answer{503};
    });
}

std::vector<TestServer::Request> TestServer::requests() const {
    const std::scoped_lock guard(m_State->lock);
    return m_State->requests;
}
