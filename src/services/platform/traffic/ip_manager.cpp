#include "services/platform/traffic/ip_manager.h"

#include "base/console.h"
#include "engine/net/http.h"
#include "framework/runtime/core/log.h"

#include <ifaddrs.h>
#include <netdb.h>
#include <netinet/in.h>

namespace Brask::IPManager {

Routine GetIp(std::string ipUrl, Json* record) {
    std::string error = "no address is set";
    if (!ipUrl.empty()) {
        const WebRequest echo({.url = ipUrl, .timeoutSeconds = 10, .maxBodyBytes = 4 << 10}); // an address
        co_await WaitUntil([&echo] { return echo.isDone(); });
        if (echo.response().ok()) {
            record->Set("ip", echo.response().body);
            Log::e(echo.response().body);
            co_return;
        }
        error = echo.response().error;
    }
    const std::string local = GetIP(ADDRESSFAM::IPv4);
    record->Set("ip", local.empty() ? GetIP(ADDRESSFAM::IPv6) : local);
    Log::e("ipgeterror: " + error);
}

std::string GetIP(ADDRESSFAM family) {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return {};
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> interfaces(first, freeifaddrs);

    const bool isV4 = family == ADDRESSFAM::IPv4;
    std::string last;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != (isV4 ? AF_INET : AF_INET6)) continue;
        char text[NI_MAXHOST];
        const socklen_t length = isV4 ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
        if (getnameinfo(entry->ifa_addr, length, text, sizeof text, nullptr, 0, NI_NUMERICHOST) != 0) continue;
        if (std::string_view(text) != "127.0.0.1") last = text;
        Console::Info("ip:" + last);
    }
    return last;
}

} // namespace Brask::IPManager
