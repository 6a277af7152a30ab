/*
 * Turns addresses and app identifiers into something the system can open, letting through only
 * known schemes and escaping what goes into a store link.
 */
#include "services/platform/social/store_links.h"

#include "engine/host/application.h"
#include "framework/runtime/core/log.h"
#include "services/platform/social/social_mgr.h"

#include <cctype>

namespace Brask {

void OpenWebOrStore(const std::string& url) {
    if (url.starts_with("https://") || url.starts_with("http://") || url.starts_with("market://"))
        return Application::OpenURL(url);
    Log::w("Neither a web nor a store address: " + url);
}

std::string MarketPageOf(std::string_view identifier) {
    std::string url = "market://details?id=";
    for (const unsigned char byte : identifier) {
        // The range test keeps bytes of multi-byte characters away from `isalnum`, whose answer
        // depends on the locale. Other bytes are percent-encoded: "a&b" becomes "a%26b", so the
        // ampersand can't begin a second query parameter.
        const bool isUnreserved =
            (byte < 0x80 && std::isalnum(byte)) || std::string_view("-._~").find(byte) != std::string_view::npos;
        url += isUnreserved ? std::string(1, byte) : Format("%{0:X2}", byte);
    }
    return url;
}

void OpenAppDownloadUrl(const TDAppConfigTable::ConfigHandler* app) {
    if (!app) return;
    const std::string url = app->download_url();
    // The store branch goes through `SocialMgr`, so it needs that class's `Init` and also sends
    // its analytics event.
    url.empty() ? SocialMgr::S().OpenMarketDownloadPage(app->identifier) : OpenWebOrStore(url);
}

} // namespace Brask
