/*
 * Imitates the Java classes of an ad mediation SDK. Each constructed object passes its calls to a
 * shared Ad, which goes from loading to ready to showing and, for most kinds, back to loading when
 * its card closes. Steps are reported to the tracker registered on the Mediation class and to the
 * ad's own listener. The supply, also kept on that class, decides how a load ends.
 */
#include "device/ads/ad_card.h"
#include "device/ads/ad_networks.h"
#include "device/stand_in.h"
#include "engine/animation/tween.h"

namespace Device {
namespace {

const String kPackage = "com.kelvad.mediation.";
constexpr float kRetrySeconds = 10;

/// As the tracker numbers them.
enum class Kind { Banner = 1, Interstitial = 2, RewardedVideo = 4, MixView = 5, MixFullScreen = 6, Splash = 7 };

AndroidObject Sdk() {
    return Android::Class(kPackage + "Mediation");
}

/// Listeners may leave out the methods that they do not care for.
void AnswerIfHeard(const AndroidObject& listener, const char* method, const auto&... arguments) {
    // The null check comes first, because there may be no listener or tracker yet.
    if (listener && listener.HasMethod(method)) Answer(listener, method, arguments...);
}

/// It loads again by itself after every close and every failure.
struct Ad : std::enable_shared_from_this<Ad> {
    Ad(Kind adKind, String unit) : kind(adKind), unitId(std::move(unit)) {}

    void Load();
    void FinishLoad();
    void Show();
    void Close(bool watched);
    void Track(const char* step) const;
    /// Tells the tracker, and then the ad's own listener.
    void Report(const char* step) const;

    Kind kind;
    String unitId;
    AndroidObject listener;
    // `loading` means that a FinishLoad is queued, and `showing` that the ad is up, which blocks a
    // second Show.
    bool loading = false, ready = false, showing = false;
};

void Ad::Load() {
    // Calls made while a load is queued are merged into it. Posting lets `loadAd` return before
    // the listener hears the outcome.
    if (!std::exchange(loading, true)) Android::Post([ad = shared_from_this()] { ad->FinishLoad(); });
}

void Ad::FinishLoad() {
    // Cleared before anything is reported, so a load requested in answer to the report is queued
    // and not swallowed.
    loading = false;
    const auto supply = static_cast<AdSupply>(Sdk().Get<int>("supply"));
    // Unlike a failed load at the exchange, one here also takes away an ad that was ready.
    ready = supply == AdSupply::Fills;
    if (ready) return Report("onAdLoaded");

    const bool noFill = supply == AdSupply::NoFill;
    // A failure goes to the listener alone, with its code and message; the tracker is not told.
    AnswerIfHeard(listener, "onAdFailedToLoad", noFill ? 3 : 4, String(noFill ? "No fill" : "Timed out"));
    // The weak pointer keeps the timer from prolonging the ad's life. After the wait the ad may
    // have been loaded by another call or may be showing, and then the retry is dropped.
    Tween::Wait(nullptr, kRetrySeconds).SetUnscaled().OnComplete([weak = weak_from_this()] {
        if (const auto ad = weak.lock(); ad && !ad->ready && !ad->showing) ad->Load();
    });
}

void Ad::Show() {
    // A splash ad may be shown without having been loaded, which is why Close does not load it
    // again.
    if (showing || (!ready && kind != Kind::Splash)) return;
    showing = true;
    // This step is for the tracker alone; the listener first hears "onAdShown".
    Track("onAdCallShow");
    Report("onAdShown");
    // These stay up without a card. They remain ready, so after `hide` they can be shown again
    // without a new load.
    if (kind == Kind::Banner || kind == Kind::MixView) return;

    // A full-screen ad is used up as it opens, so isReady answers false until the load after Close
    // has finished.
    ready = false;
    const auto ad = shared_from_this();
    AdCard{.offersReward = kind == Kind::RewardedVideo,
           .onClicked = [ad] { ad->Report("onAdClicked"); },
           .onClosed = [ad](bool watched) { ad->Close(watched); }}
        .Show();
}

void Ad::Close(bool watched) {
    // Cleared before the reports and the new load, so that a Show made in answer to them is not
    // refused as a second one.
    showing = false;
    if (watched && kind == Kind::RewardedVideo) {
        Report("onVideoCompleted");
        Report("onRewarded");
    }
    Report("onAdClosed");
    if (kind != Kind::Splash) Load();
}

void Ad::Track(const char* step) const {
    const auto type = [number = static_cast<int>(kind)] { return number; };
    const auto unit = [id = unitId] { return id; };
    // Built anew for each step, with copies of the number and the unit, so a tracker may keep it
    // after the ad is gone.
    const AndroidObject info = AndroidObject::Implement(kPackage + "tracker.TrackerInfo");
    info.On("getAdType", type).On("getLineItemAdType", type).On("getAdUnitId", unit).On("getNetworkAdUnitId", unit);
    info.On("getECPM", [] { return 0.0f; }).On("getNetworkId", [] { return 0; });
    AnswerIfHeard(Sdk().Get<AndroidObject>("tracker"), step, info);
}

void Ad::Report(const char* step) const {
    Track(step);
    AnswerIfHeard(listener, step);
}

void DefineAd(const String& name, Kind kind) {
    Android::Define(kPackage + name)
        .On(Android::CONSTRUCTOR, [=](const AndroidObject& /*activity*/, const String& unitId) {
            const auto ad = std::make_shared<Ad>(kind, unitId);
            const AndroidObject object = AndroidObject::Implement(kPackage + name);
            object.On("setAdListener", [ad](const AndroidObject& listener) { ad->listener = listener; })
                .On("loadAd", [ad] { ad->Load(); })
                .On("isReady", [ad] { return ad->ready; })
                .On("getReadyNetworkName", [ad] { return ad->ready ? "unknown" : ""; })
                .On("show", [ad] { ad->Show(); })
                .On("show", [ad](const AndroidValue& /*sceneOrOrientation*/) { ad->Show(); })
                .On("hide", [ad] { ad->showing = false; })
                .On("destroy", [ad] { ad->listener = {}; });
            Accept<int>(object, {"setPosition", "setWidth", "setHeight"});
            Accept<int, int>(object, {"setPosition", "setExpressAdSize"});
            Accept<int, int, int>(object, {"setPositionRelative"});
            Accept<String, AndroidArray>(object, {"setNativeAdLayout"});
            return object;
        });
}

} // namespace

void InstallAdMediation() {
    const AndroidObject sdk = Android::Define(kPackage + "Mediation");
    // Null until a tracker registers, and AnswerIfHeard drops the steps reported before that.
    sdk.Set("tracker", nullptr).On("registerTracker", [](const AndroidObject& tracker) {
        Sdk().Set("tracker", tracker);
    });
    Accept<bool>(sdk, {"setGdprConsent"});
    Accept<String>(sdk, {"setSegmentChannel"});
    Accept<AndroidObject, String>(sdk, {"init"});
    SetMediationSupply(AdSupply::Fills);

    Android::Define(kPackage + "ConfigHelper")
        .On("getAppId", [] { return "moxhaven"; })
        .On("getAdUnitId", [](const String& name) { return "unit-" + name; });
    Android::Define(kPackage + "CacheConfig").On(Android::CONSTRUCTOR, [](int count) {
        return AndroidObject::Implement(kPackage + "CacheConfig").Set("cacheCount", count);
    });

    DefineAd("BannerAd", Kind::Banner);
    DefineAd("InterstitialAd", Kind::Interstitial);
    DefineAd("RewardedVideoAd", Kind::RewardedVideo);
    DefineAd("MixViewAd", Kind::MixView);
    DefineAd("MixFullScreenAd", Kind::MixFullScreen);
    DefineAd("SplashAd", Kind::Splash);
}

void SetMediationSupply(AdSupply supply) {
    Sdk().Set("supply", static_cast<int>(supply));
}

} // namespace Device
