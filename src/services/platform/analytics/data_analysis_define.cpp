/*
 * Holds two orderings of the ad networks and converts a position in one to a position in the other
 * by way of the name. The positions are the numbers themselves, so a name inserted or moved in
 * either list shifts the numbers after it.
 */
#include "services/platform/analytics/data_analysis_define.h"

#include <algorithm>

namespace Brask::DataAnalysisDefine {

// clang-format off
const std::vector<std::string_view> PLATFORMLIST = {
    "mopub", "dfp", "admob", "facebook", "applovin", "max", "enginead", "fyber", "ironsource", "adcolony",
    "chartboost", "vungle", "displayio", "alt", "senjoy", "appnext", "bat", "inmobi", "inneractive", "csj",
    "gdt", "spread", "marketplace", "kelvadmob", "360", "4399", "baidu", "mobvista", "oppo", "vivo",
    "xiaomi", "creative", "duadplatform", "amazon", "flurry", "tapjoy", "nend", "unknown", "adgeneration", "maio",
    "aligames"};

// Some names here, such as "criteo" and "pangle", aren't in `PLATFORMLIST` and are reported as
// "unknown".
const std::vector<std::string_view> KelvadsdkPlatformList = {
    "unknown", "adcolony", "admob", "applovin", "chartboost", "facebook", "ironsource", "mopub", "enginead",
    "marketplace", "fyber", "inmobi", "vungle", "dfp", "creative", "duadplatform", "baidu", "displayio", "csj", "gdt",
    "amazon", "flurry", "tapjoy", "360", "xiaomi", "4399", "oppo", "vivo", "mobvista", "nend",
    "adgeneration", "maio", "aligames", "criteo", "zhonghuiads", "tms", "five", "kuaishou", "imobile", "pangle"};
// clang-format on

int GetPlatformIndexByKelvadsdkIndex(int index) {
    const auto positionOf = [](std::string_view name) { return std::ranges::find(PLATFORMLIST, name); };
    const bool isListed = index >= 0 && index < std::ssize(KelvadsdkPlatformList);
    auto position = isListed ? positionOf(KelvadsdkPlatformList[index]) : PLATFORMLIST.end();
    // Catches both a bad index and an unmatched name. Index 3 is "applovin" and gives 4; index 33,
    // "criteo", gives 37, as do -1 and 40.
    if (position == PLATFORMLIST.end()) position = positionOf("unknown");
    return static_cast<int>(position - PLATFORMLIST.begin());
}

} // namespace Brask::DataAnalysisDefine
