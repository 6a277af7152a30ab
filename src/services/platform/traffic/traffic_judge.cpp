#include "services/platform/traffic/traffic_judge.h"

#include "base/console.h"
#include "base/crypto/crypto.h"
#include "base/format.h"
#include "base/text.h"
#include "base/wall_clock.h"
#include "engine/bridge/android.h"
#include "engine/host/preferences.h"
#include "engine/net/http.h"
#include "engine/net/internet_date.h"
#include "framework/runtime/core/random_helper.h"
#include "services/platform/startup/distribution_channel.h"
#include "services/platform/startup/sdk_config.h"
#include "services/platform/traffic/define_ua.h"
#include "services/platform/traffic/ip_manager.h"

namespace Brask {
namespace {

constexpr const char* DONE_KEY = "traffic_judge_key";
/// What the log shows in place of the device's id and the signature.
constexpr const char* MASK = "***";
/// An acknowledgement or a date: anything longer is not what was asked for.
constexpr int64_t SHORT_ANSWER_BYTES = 64 << 10;

const TrafficConfig& Config() {
    return SDKConfig::S().dataAnalysisConfig.trafficConfig;
}

int64_t UnixSeconds(DateTime utc) {
    return (utc - DateTime::UnixEpoch()).ticks / TimeSpan::kTicksPerSecond;
}

Json Masked(Json body) {
    Json device = body["device"];
    device.Set("imei", MASK);
    body.Set("device", device);
    body.Set("sign", MASK);
    return body;
}

void Post(const Json& body) {
    Console::Info("Post RH BodyString: " + Masked(body).ToString());
    const std::string POST_URI = Config().reportUrl + "/api/ad/union/activate_event";
    Http::Send({.url = POST_URI,
                .method = "POST",
                .contentType = "application/json",
                .body = body.ToString(),
                .timeoutSeconds = 10,
                .maxBodyBytes = SHORT_ANSWER_BYTES},
               [](const HttpResponse& response) {
                   Console::Info(response.ok() ? "PostDataCallBack" + response.body : response.error);
               });
}

} // namespace

void TrafficJudge::OnSingletonInit() {
    Console::Info("TrafficJudge OnSingletonInit");
}

void TrafficJudge::Init() {
    if (Preferences::GetInt(DONE_KEY, -1) != -1) return;
    Preferences::SetInt(DONE_KEY, 100);
    if (Config().user_id == 0 || Config().reportUrl.empty()) return Console::Info("PLZ CheckAllConfigRight");
    StartRoutine(PostData());
}

Routine TrafficJudge::PostData() {
    Json body = GetPOSTData();
    Json device = body["device"];
    co_await IPManager::GetIp(Config().ipUrl, &device);
    body.Set("device", device);
    Post(body);
}

Json TrafficJudge::GetPOSTData() {
    const int64_t timestamp = GetTimeStamp();
    const int nonce = RandomHelper::Range(0, 256);
    const std::string sign = Sha1Sign(Concat(Config().secure_key, timestamp, nonce));
    const std::optional<std::string> imei = GetIemi();
    const auto& agents = DefineUA::UAANDROID();
    const Json device = Json::Object{{"os", 1},
                                     {"imei", imei ? Json(*imei) : Json()},
                                     {"ua", agents[RandomHelper::Range(0, static_cast<int>(agents.size()))]}};
    return Json::Object{{"user_id", Config().user_id},      {"sign", sign},     {"nonce", nonce},
                        {"app_id", Config().appid_Android}, {"device", device}, {"timestamp", timestamp},
                        {"channel", GetChannelID()}};
}

int64_t TrafficJudge::GetTimeStamp() {
    const std::string date = GetNetDateTime();
    return date.empty() ? UnixSeconds(WallClock::UtcNow()) : UnixSeconds(InternetDate::Parse(date)) - 3;
}

std::string TrafficJudge::GetNetDateTime() {
    if (Config().timeUrl.empty()) return {};
    const HttpResponse response =
        Http::Perform({.url = Config().timeUrl, .timeoutSeconds = 3, .maxBodyBytes = SHORT_ANSWER_BYTES});
    return response.ok() ? response.Header("Date") : "";
}

std::string TrafficJudge::Sha1Sign(std::string_view content) {
    std::string ascii;
    for (const char32_t character : DecodeUtf8(content)) ascii += character < 0x80 ? static_cast<char>(character) : '?';
    Console::Info(Concat("Sha1Sign ", MASK));
    return ToLower(Crypto::ToHex(Crypto::Hash(Crypto::Digest::Sha1, ascii)));
}

std::optional<std::string> TrafficJudge::GetIemi() {
    std::optional<std::string> id;
    try {
        const auto service = Android::Class("android.content.Context").Get<std::string>("TELEPHONY_SERVICE");
        const auto answer = Android::CurrentActivity()
                                .Call<AndroidObject>("getSystemService", service)
                                .Call<AndroidValue>("getDeviceId");
        if (!answer.IsNull()) id = answer.As<std::string>();
        Console::Info(Concat("Imei1 :", MASK));
    } catch (const std::exception& error) {
        Console::Info(error.what());
    }
    return id;
}

int TrafficJudge::GetChannelID() {
    // Numbered from 1; any other channel has the number after the last.
    constexpr std::array<std::string_view, 8> CHANNELS{"bytedance", "kuaishou", "oppo",  "vivo",
                                                       "ysdk",      "xiaomi",   "m4399", "taptap"};
    return static_cast<int>(std::ranges::find(CHANNELS, DistributionChannel()) - CHANNELS.begin()) + 1;
}

} // namespace Brask
