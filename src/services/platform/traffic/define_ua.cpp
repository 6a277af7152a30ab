#include "services/platform/traffic/define_ua.h"

#include "base/format.h"

namespace Brask {
namespace {

struct Phone {
    const char *android, *model, *screen;
};

constexpr Phone PHONES[] = {
    {"6.0.1", "MI 5 Build/MXB48T", "1080X1920"},      {"7.1.1", "MI 6 Build/NMF26X", "1080X1920"},
    {"7.0", "MHA-AL00 Build/NRD90M", "1080X1920"},    {"6.0", "EVA-AL10 Build/MRA58K", "1080X1920"},
    {"5.1", "OPPO R9m Build/LMY47I", "1080X1920"},    {"5.1.1", "vivo X7 Build/LMY47V", "1080X1920"},
    {"5.1", "m3 note Build/LMY47I", "1080X1920"},     {"6.0.1", "SM-G9350 Build/MMB29M", "1440X2560"},
    {"4.4.4", "HM NOTE 1S Build/KTU84P", "720X1280"}, {"4.4.2", "H60-L01 Build/KOT49H", "1080X1920"},
    {"4.2.2", "GT-I9500 Build/JDQ39", "1080X1920"},
};

/// What follows the phone: {0} is its screen, and {1} a patch number.
struct Browser {
    int rows;
    const char* pattern;
};

constexpr Browser BROWSERS[] = {
    {74,
     "Version/4.0 UCBrowser/1.0.0.100 U3/0.8.0 Mobile Safari/534.30 AliApp(TB/6.5.{1}) WindVane/8.0.0 {0} GCanvas/1.4.2.21"},
    {11, "Version/4.0 Mobile Safari/534.30 T7/7.4 baiduboxapp/8.{1}"},
    {10, "Version/4.0 MQQBrowser/6.{1} Mobile Safari/534.30"},
    {10, "Version/4.0 Mobile Safari/534.30 MicroMessenger/6.5.{1} NetType/WIFI Language/zh_CN"},
};

std::vector<std::string> ListUserAgents() {
    constexpr int PHONE_COUNT = std::size(PHONES);
    std::vector<std::string> agents;
    for (const Browser& browser : BROWSERS) {
        for (int row = 0; row < browser.rows; ++row) {
            const Phone& phone = PHONES[row % PHONE_COUNT];
            agents.push_back(
                Format("Mozilla/5.0 (Linux; U; Android {0}; zh-cn; {1}) AppleWebKit/534.30 (KHTML, like Gecko) ",
                       phone.android, phone.model) +
                Format(browser.pattern, phone.screen, 2 + row / PHONE_COUNT));
        }
    }
    agents.emplace_back("Mozilla/5.0 (Linux; U; Android 5.0.2; zh-cn; ZTE A2015 Build/LRX22G) AppleWebKit/534.30 "
                        "(KHTML, like Gecko)Version/4.0 MQQBrowser/5.3 Mobile Safari/534.30");
    agents.emplace_back(
        "Mozilla/5.0 (Linux; U; Android 5.1.1; zh-CN; Coolpad A8-930 Build/LMY47V) AppleWebKit/537.36 "
        "(KHTML, like Gecko) Version/4.0 Chrome/40.0.2214.89 UCBrowser/11.3.5.908 Mobile Safari/537.36");
    return agents;
}

} // namespace

const std::vector<std::string>& DefineUA::UAANDROID() {
    static const std::vector<std::string> agents = ListUserAgents();
    return agents;
}

} // namespace Brask
