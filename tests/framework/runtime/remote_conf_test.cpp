#include "framework/runtime/remote/remote_conf.h"
#include "support/framework_test.h"

namespace Brask {
namespace {

using RemoteConfTest = FrameworkTest;

TEST_F(RemoteConfTest, EveryAnswerHasExactlyOneOutcome) {
    const std::string good = R"({"success":true,"data":{"v":"42"}})";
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
            throw std::runtime_error("the caller's own fault");
        };
        CustomExtensions::FetchRemoteConfParams(
            "app", "key", onValue, [&] { outcome += "failed"; }, "all", "https://conf.invalid");
        EXPECT_EQ(outcome, "");
        RunFrames(3);
        EXPECT_EQ(outcome, each.second) << each.first.body;
    }
    Http::SetStandIn(nullptr);
    EXPECT_TRUE(WasLogged("remote conf :") && m_Exceptions.empty());
}

} // namespace
} // namespace Brask
