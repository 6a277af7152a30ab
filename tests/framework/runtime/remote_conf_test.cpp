/*
 * Checks that a remote value request ends in one callback, either with the value or with the
 * failure. The first test replaces the HTTP layer with canned responses, and the second talks to a
 * local server to measure frame times. In both, callbacks arrive only while frames are being run.
 */
#include "framework/runtime/remote/remote_conf.h"
#include "support/framework_test.h"
#include "support/test_server.h"

namespace Brask {
namespace {

using RemoteConfTest = FrameworkTest;

TEST_F(RemoteConfTest, EveryAnswerHasExactlyOneOutcome) {
    const std::string good = R"({"success":true,"data":{"v":"42"}})";
    // Only status 200 together with success true and a non-empty v counts as a value. Whatever
    // falls short of that must end in failure.
    const std::pair<HttpResponse, std::string> cases[] = {
        {{.status = 200, .body = good}, "42"},
        {{.status = 204, .body = good}, "failed"},
        {{.error = "offline"}, "failed"},
        {{.status = 200, .body = R"({"success":true,"data":{"v":""}})"}, "failed"},
        {{.status = 200, .body = R"({"success":false,"data":{"v":"42"}})"}, "failed"},
        {{.status = 200, .body = R"({"success":true})"}, "failed"},
        {{.status = 200, .body = "<html>"}, "failed"},
    };
    for (const auto& each : cases) {
        Http::SetStandIn([&](const HttpRequest& request) {
            EXPECT_EQ(request.url, "https://conf.invalid/v1/kv/app/all/key");
            return each.first;
        });
        std::string outcome;
        const auto onValue = [&](const std::string& value) {
            outcome += value;
            // A throwing value callback must not set off the failure callback as well, or the
            // outcome would read 42failed.
            throw std::runtime_error("the caller's own fault");
        };
        CustomExtensions::FetchRemoteConfParams(
            "app", "key", onValue, [&] { outcome += "failed"; }, "all", "https://conf.invalid");
        // Nothing may be called back before the request has returned to its caller.
        EXPECT_EQ(outcome, "");
        RunFrames(3);
        EXPECT_EQ(outcome, each.second) << each.first.body;
    }
    Http::SetStandIn(nullptr);
    EXPECT_TRUE(WasLogged("remote conf :") && m_Exceptions.empty());
}

// A hostile or broken service may answer with a body of any length, and every frame must still be short.
TEST_F(RemoteConfTest, AnAnswerTooLongForAValueIsRefusedWithNoFrameHeldUp) {
    TestServer server;
    // 16 << 20 is 16,777,216 characters.
    const std::string value(16 << 20, '7');
    server.Serve("/v1/kv/app/all/long", R"({"success":true,"data":{"v":")" + value + R"("}})");
    server.Serve("/v1/kv/app/all/short", R"({"success":true,"data":{"v":"42"}})");
    for (const auto& [key, wanted] : {std::pair{"long", "failed"}, {"short", "42"}}) {
        std::string outcome;
        CustomExtensions::FetchRemoteConfParams(
            "app", key, [&](const std::string& got) { outcome = got.size() > 2 ? "too long" : got; },
            [&] { outcome = "failed"; }, "all", server.Url());
        std::chrono::duration<double> longestFrame{};
        // The deadline turns an answer that never comes into a failed check instead of an endless
        // loop.
        for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
             outcome.empty() && std::chrono::steady_clock::now() < end;) {
            const auto start = std::chrono::steady_clock::now();
            RunFrames();
            // The longest single frame is kept, since an average would hide one long stall.
            longestFrame =
                std::max<std::chrono::duration<double>>(longestFrame, std::chrono::steady_clock::now() - start);
        }
        EXPECT_EQ(outcome, wanted);
        EXPECT_LT(longestFrame.count(), 0.2) << key;
    }
    // One request per key: a refused answer is not fetched again.
    EXPECT_EQ(server.requests().size(), 2u);
}

} // namespace
} // namespace Brask
