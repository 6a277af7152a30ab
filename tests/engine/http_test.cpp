/*
 * Sends requests to a small local server and checks bodies, headers, ranges, retries, limits,
 * certificates and delivery. Perform waits and returns the response, with the body in it or passed
 * piece by piece to a sink. Send returns at once, and its callback comes while frames run. The
 * server's list of requests shows how often it was really asked.
 */
#include "engine/net/http.h"
#include "support/scene_test.h"
#include "support/test_server.h"

namespace {

using HttpTest = SceneTest;

TEST_F(HttpTest, CarriesBodiesAndHeadersBothWays) {
    TestServer server;
    server.Serve("/echo", [](const TestServer::Request& request) {
        // The server looks its headers up in lower case, and the client finds "X-Seen" in whatever
        // case it is asked for.
        return TestServer::Answer{200,
                                  request.method + request.body + request.headers.at("content-type"),
                                  {{"X-Seen", request.headers.at("x-key")}}};
    });

    const HttpResponse response = Http::Perform({.url = server.Url("/echo"),
                                                 .method = "POST",
                                                 .contentType = "a/b",
                                                 .headers = {{"X-Key", "7"}},
                                                 .body = "{}"});

    EXPECT_EQ(response.body, "POST{}a/b");
    EXPECT_EQ(response.Header("x-SEEN"), "7");
}

TEST_F(HttpTest, StreamsARangeIntoASink) {
    TestServer server;
    server.Serve("/file", "0123456789");
    std::string received;

    // Starting at byte 6 of ten leaves "6789", so the length the sink sees in the head is 4, that
    // of the piece and not of the whole.
    const HttpResponse response = Http::Perform({.url = server.Url("/file"), .rangeStart = 6}, {},
                                                [&](const HttpResponse& head, std::string_view piece) {
                                                    received += piece;
                                                    return head.contentLength == 4;
                                                });

    EXPECT_TRUE(response.ok());
    EXPECT_EQ(received, "6789");
}

TEST_F(HttpTest, RetriesFailuresAndGivesUpOnSilence) {
    TestServer server;
    server.Serve("/busy", "", 503);
    server.Stall("/silent");

    EXPECT_FALSE(Http::Perform({.url = server.Url("/busy"), .retries = 2}).ok());
    // Two retries follow the first try, which makes three requests.
    EXPECT_EQ(server.requests().size(), 3u);
    // The server accepts the request and never answers, so the timeout alone can end this call.
    EXPECT_FALSE(Http::Perform({.url = server.Url("/silent"), .timeoutSeconds = 0.05f}).ok());
}

TEST_F(HttpTest, ABodyLongerThanItsCapFailsAtOnceAndIsNotAskedForAgain) {
    TestServer server;
    server.Serve("/long", std::string(1000, 'x'));
    const auto sink = [](const HttpResponse&, std::string_view) { return true; };
    for (const bool intoSink : {false, true}) {
        const HttpRequest request{.url = server.Url("/long"), .retries = 2, .maxBodyBytes = 999};
        // With an empty sink the body is gathered in the response; the cap must hold on both ways.
        const HttpResponse refused = Http::Perform(request, {}, intoSink ? sink : Http::BodySink());
        EXPECT_TRUE(Contains(refused.error, "longer than 999 bytes")) << refused.error;
        EXPECT_TRUE(refused.body.empty());
        HttpRequest enough = request;
        // The cap itself is still allowed: 1000 bytes pass at 1000 and fail at 999.
        enough.maxBodyBytes = 1000;
        EXPECT_TRUE(Http::Perform(enough, {}, intoSink ? sink : Http::BodySink()).ok());
    }
    // Two rounds of one refused and one accepted request make four. Had the refusals used their
    // two retries, there would be eight.
    EXPECT_EQ(server.requests().size(), 4u);
}

TEST_F(HttpTest, AcceptsOnlyAValidCertificate) {
    using enum TestServer::Tls;
    for (const TestServer::Tls tls : {Valid, SelfSigned, Expired, WrongHost}) {
        TestServer server(tls);
        server.Serve("/", "secret");
        // The other three kinds differ in what is wrong with the certificate, and each must fail
        // the request by itself.
        EXPECT_EQ(Http::Perform({.url = server.Url("/")}).ok(), tls == Valid) << static_cast<int>(tls);
    }
}

TEST_F(HttpTest, DeliversInAFrameAndAbandonsTheRestWithTheScene) {
    TestServer server;
    server.Serve("/quick", "done");
    server.Stall("/silent");
    std::string body;
    // With three retries a minute apart, this request would last for minutes if clearing the scene
    // waited for it.
    Http::Send({.url = server.Url("/silent"), .retries = 3, .retrySecondsDelay = 60},
               [](const HttpResponse&) { FAIL(); });
    // The error is joined to the body so that a failure also ends the loop below and shows in the
    // comparison.
    Http::Send({.url = server.Url("/quick")},
               [&](const HttpResponse& response) { body = response.error + response.body; });

    while (body.empty()) RunFrames();
    const auto start = std::chrono::steady_clock::now();
    // Must cut the silent request short and drop its callback, which would fail the test.
    Scene::Clear();

    EXPECT_EQ(body, "done");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

} // namespace
