/*
 * Tells whether an ad is ready, and plays one with callbacks for its outcome. PlayAd asks the
 * interface first, then leaves the placement to the displayer and sorts the result into reward or
 * failure. The count of misses and the common callback are shared between calls.
 */
#include "services/ads/ad_shortcuts.h"

#include "framework/data/language/tr.h"
#include "framework/ui/messages/float_message.h"
#include "services/ads/ads_mgr.h"
#include "services/ads/panels/ad_displayer.h"

namespace Brask::CustomExtensions {
namespace {

/// After so many requests in a row without an ad, the network is the likely cause.
constexpr int kPatientRequests = 14;

struct Shortcuts : TSingleton<Shortcuts> {
    int m_AdNotShowCount = 0;
    Run<> m_AdShowCommonCallback;
};

} // namespace

bool IsAdReady(const std::string& adInterface) {
    const Ref<AdInterface> slot = AdsMgr::S().GetAdInterface(adInterface);
    return slot && slot->isAdReady();
}

bool IsMixViewAdReady(const std::string& adPlacement) {
    const Ref<AdPlacement> placement = AdsMgr::S().GetAdPlacement(adPlacement);
    const Ref<AdInterface> slot = AdsMgr::S().GetAdInterfaceByPlacementID(adPlacement, 0);
    // An unknown placement sets no time limit here, but an interface must still be found and have
    // an ad.
    return (!placement || placement->IsTimeShowAble()) && slot && slot->isAdReady();
}

void SetAdCommonCallback(Run<> callback) {
    Shortcuts::S().m_AdShowCommonCallback = std::move(callback);
}

void PlayAd(const std::string& tag, Run<bool> callBack, Run<> failCallback, const std::string& inter,
            const std::string& pId) {
    int& misses = Shortcuts::S().m_AdNotShowCount;
    if (!IsAdReady(inter)) {
        // The first 14 misses in a row get the short message; from the 15th on, the player is
        // asked to check the connection too.
        FloatMessage::S().ShowMsg(++misses > kPatientRequests ? Tr("广告未准备好，请检查联网状态")
                                                              : Tr("广告未准备好"));
        return;
    }

    misses = 0;
    const auto onResult = [callBack = std::move(callBack), failCallback = std::move(failCallback)](
                              bool shown, bool rewarded, bool clicked, const std::string& /*rewardID*/) {
        // An ad that was shown but earned no reward counts as a failure, and the common callback
        // is then left out as well.
        if (!shown || !rewarded) return failCallback();
        callBack(clicked);
        Shortcuts::S().m_AdShowCommonCallback();
    };
    AdDisplayer::Builder().SetOnAdShowResultCallback(onResult).SetForceShow(true).SetPlacementID(pId).Show(tag);
}

} // namespace Brask::CustomExtensions
