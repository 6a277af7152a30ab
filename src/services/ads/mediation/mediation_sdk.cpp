/*
 * Turns typed C++ calls into Java calls made by name over the Android bridge. General settings go
 * to the class that Sdk() looks up, while the app id and unit ids come from a separate
 * configuration class. A MediationAd pairs one Java ad with one listener object, joined in the
 * constructor; callbacks added through On and OnFailedToLoad sit on that listener, so they must be
 * in place before Load if no result is to be missed.
 */
#include "services/ads/mediation/mediation_sdk.h"

#include "base/format.h"
#include "engine/bridge/android.h"
#include "framework/runtime/android/display_metrics.h"
#include "services/platform/startup/distribution_channel.h"

#include <map>

namespace Brask {
namespace {

const std::string kPackage = "com.kelvad.mediation.";

AndroidObject Sdk() {
    return Android::Class(kPackage + "Mediation");
}

} // namespace

std::string MediationSdk::GetAppId() {
    return Android::Class(MEDIATION_CONFIG_CLASS).Call<std::string>("getAppId");
}

// Handlers hold unit names, not SDK ids; the MediationAd constructor translates them here.
std::string MediationSdk::GetAdUnitId(const std::string& unitName) {
    return Android::Class(MEDIATION_CONFIG_CLASS).Call<std::string>("getAdUnitId", unitName);
}

void MediationSdk::SetGdprConsent(bool granted) {
    Sdk().Call("setGdprConsent", granted);
}

void MediationSdk::SetSegmentChannel(const std::string& channel) {
    Sdk().Call("setSegmentChannel", channel);
}

void MediationSdk::Start() {
    Sdk().Call("init", Android::CurrentActivity(), GetAppId());
}

void MediationSdk::RegisterTracker(const AndroidObject& tracker) {
    Sdk().Call("registerTracker", tracker);
}

AndroidObject MediationAdsUtils::GetCacheConfig(int cacheCount) {
    return Android::New(kPackage + "CacheConfig", cacheCount);
}

std::string MediationAdError::ToString() const {
    // Code 3 with the message "no fill" gives "ErrorCode is [3], Message is no fill".
    return Format("ErrorCode is [{0}], Message is {1}", code, message);
}

// The enumerator's name is the Java class name: BannerAd asks for kPackage followed by BannerAd.
// Renaming an enumerator breaks the lookup.
MediationAd::MediationAd(MediationAdKind kind, const std::string& unitName)
    : m_Ad(Android::New(kPackage + EnumName(kind), Android::CurrentActivity(), MediationSdk::GetAdUnitId(unitName))),
      m_Listener(AndroidObject::Implement(kPackage + "AdListener")) {
    m_Ad.Call("setAdListener", m_Listener);
}

void MediationAd::On(MediationAdEvent event, Action callback) const {
    // The enumerators must match the listener's Java method names letter for letter.
    m_Listener.On(EnumName(event), [callback = std::move(callback)] { callback(); });
}

void MediationAd::OnFailedToLoad(Delegate<void(const MediationAdError&)> callback) const {
    // The name is written out, as On serves only callbacks without arguments.
    m_Listener.On("onAdFailedToLoad", [callback = std::move(callback)](int code, const std::string& message) {
        callback({code, message});
    });
}

void MediationAd::Show(const std::string& sceneId) const {
    // An empty scene takes the call without arguments, so the SDK is not given a blank scene id.
    sceneId.empty() ? m_Ad.Call("show") : m_Ad.Call("show", sceneId);
}

void MediationAd::ShowSplash() const {
    constexpr int kPortrait = 1, kLandscape = 2;
    m_Ad.Call("show", DisplayMetricsUtil::isScreenPortrait() ? kPortrait : kLandscape);
}

void MediationAd::SetNativeLayout(const std::string& style, const std::vector<std::string>& interactiveAreas) const {
    static const std::map<std::string, std::string> kAreas{{"price", "price"},          {"subtitle", "subTitle"},
                                                           {"root", "rootLayout"},      {"adv", "advertiser"},
                                                           {"ratetext", "ratingText"},  {"choice", "adChoicesLayout"},
                                                           {"title", "title"},          {"action", "callToAction"},
                                                           {"store", "store"},          {"body", "body"},
                                                           {"icon", "iconLayout"},      {"ratebar", "ratingBar"},
                                                           {"media", "mediaViewLayout"}};
    std::vector<std::string> areas;
    for (const std::string& name : interactiveAreas) {
        // Order and duplicates are kept: adv, foo, title becomes advertiser, title.
        if (kAreas.contains(name)) areas.push_back(kAreas.at(name));
    }
    m_Ad.Call("setNativeAdLayout", style, areas);
}

} // namespace Brask
