/*
 * Imitates the Java classes of an ad exchange, so that calls made through the Android bridge find
 * something to answer them. Each constructed object is a set of handlers around one shared Ad,
 * which holds the listener and whether an ad is ready. Loading looks up the supply stored on the
 * DspMob class, showing opens an AdCard for the full-screen kinds, and the listener hears of it
 * all through posted calls.
 */
#include "device/ads/ad_card.h"
#include "device/ads/ad_networks.h"
#include "device/stand_in.h"

namespace Device {
namespace {

const String kPackage = "com.kelvad.sdk.exchange.";

enum class Kind { Banner, Interstitial, RewardedVideo, Native };

AndroidObject Sdk() {
    return Android::Class(kPackage + "DspMob");
}

/// An object whose getters answer these values.
AndroidObject Record(const String& name, std::initializer_list<std::pair<const char*, AndroidValue>> values) {
    const AndroidObject record = AndroidObject::Implement(kPackage + name);
    // Each getter keeps its own copy of the value, since the list is gone when the getter is
    // called.
    for (const auto& entry : values) record.On(entry.first, [value = entry.second] { return value; });
    return record;
}

AndroidObject Error(int code, const char* message) {
    return Record("ExchangeAdError", {{"getCode", code}, {"getMessage", message}});
}

AndroidObject Size(int width, int height) {
    return Record("AdSize", {{"getWidth", width}, {"getHeight", height}});
}

AndroidObject NativeContent() {
    return Record("ExchangeNativeAd$NativeAdData", {{"getTitle", "Placeholder"},
                                                    {"getDesc", "This is not a real ad."},
                                                    {"getCallToAction", "OK"},
                                                    {"getIconUrl", ""},
                                                    {"getImageUrl", ""},
                                                    {"getRating", 5.0},
                                                    {"getAdvertiser", "Moxhaven"}});
}

/// Silent once destroyed, even about what happened before.
struct Ad : std::enable_shared_from_this<Ad> {
    explicit Ad(Kind adKind) : kind(adKind) {}

    // The arguments are copied into the posted call, but `method` is kept as a pointer, so it must
    // be a literal or live as long.
    void Tell(const char* method, const auto&... arguments) {
        Android::Post([=, ad = shared_from_this()] {
            // The listener is looked up when the call runs, not when it is posted, so one that
            // `destroy` has cleared in between hears nothing. `heard` stays valid if the listener
            // destroys the ad from inside the call.
            if (const AndroidObject heard = ad->listener) heard.Call(method, arguments...);
        });
    }
    void Load();
    void Show();
    void Close(bool watched);

    // Decides which methods the object has and what Show does.
    Kind kind;
    AndroidObject listener;
    // Set by a successful load and used up by Show.
    bool ready = false;
};

void Ad::Load() {
    // Read at each load, so a change of supply counts from the next request on.
    const auto supply = static_cast<AdSupply>(Sdk().Get<int>("supply"));
    // A failed load leaves `ready` alone, so an ad loaded earlier can still be shown.
    if (supply != AdSupply::Fills)
        return Tell("onAdFailedToLoad", supply == AdSupply::NoFill ? Error(3, "No fill") : Error(4, "Timed out"));
    // Posted ahead of "onAdLoaded", so that a listener which asks isReady there finds the ad
    // ready. Without a listener, as after `destroy`, the ad does not become ready.
    Android::Post([ad = shared_from_this()] { ad->ready = static_cast<bool>(ad->listener); });
    kind == Kind::Native ? Tell("onAdLoaded", NativeContent()) : Tell("onAdLoaded");
}

void Ad::Show() {
    // One load pays for one show: a second call does nothing until the ad has been loaded again.
    if (!std::exchange(ready, false)) return;
    Tell("onAdShown");
    if (kind == Kind::Banner) return;
    if (kind == Kind::RewardedVideo) Tell("onVideoStart");

    // The card's callbacks share ownership, so the ad lives until the card is done even if the
    // game drops its object.
    const auto ad = shared_from_this();
    AdCard{.offersReward = kind == Kind::RewardedVideo,
           .onClicked = [ad] { ad->Tell("onAdClicked"); },
           .onClosed = [ad](bool watched) { ad->Close(watched); }}
        .Show();
}

// A skipped video reports "onAdClosed" alone.
void Ad::Close(bool watched) {
    // The game takes a completed video for a closed one, so the reward comes first, and all three in one frame.
    if (watched && kind == Kind::RewardedVideo) {
        Tell("onRewarded", Record("ExchangeRewardedVideoAd$RewardItem", {{"getType", "reward"}, {"getAmount", 1}}));
        Tell("onVideoCompleted");
    }
    Tell("onAdClosed");
}

void DefineAd(const String& name, Kind kind, const char* loadMethod) {
    Android::Define(kPackage + name).On(Android::CONSTRUCTOR, [=](const AndroidObject& /*activity*/) {
        // The handlers below own the ad together, so it lives as long as the object that holds
        // them.
        const auto ad = std::make_shared<Ad>(kind);
        const AndroidObject object = AndroidObject::Implement(kPackage + name);
        // Loading before a listener is set succeeds without a word and leaves the ad not ready,
        // unless the listener arrives before the posted calls run.
        object.On("setListener", [ad](const AndroidObject& listener) { ad->listener = listener; })
            .On(loadMethod, [ad] { ad->Load(); })
            .On("destroy", [ad] {
                ad->listener = {};
                ad->ready = false;
            });
        Accept<float>(object, {"setBidFloor"});
        if (kind == Kind::RewardedVideo) Accept<int>(object, {"setOrientation"});
        if (kind == Kind::Banner) {
            // A banner's `show` takes a position, unlike that of the full-screen kinds. A native
            // ad has no `show`, as its content goes out with "onAdLoaded".
            object.On("show", [ad](int /*x*/, int /*y*/) { ad->Show(); });
            Accept<AndroidObject>(object, {"setAdSize"});
            Accept<>(object, {"hide"});
        } else if (kind != Kind::Native) {
            object.On("isReady", [ad] { return ad->ready; }).On("show", [ad] { ad->Show(); });
        }
        return object;
    });
}

} // namespace

void InstallAdExchange() {
    Accept<AndroidObject, String, String, String, String>(Android::Define(kPackage + "DspMob"), {"init"});
    // The supply is a field of the DspMob class, so the class is defined first.
    SetExchangeSupply(AdSupply::Fills);
    Android::Define(kPackage + "AdSize")
        .On(Android::CONSTRUCTOR, [] { return Size(0, 0); })
        .Set("Banner_320_50", Size(320, 50))
        .Set("Banner_300_250", Size(300, 250))
        .Set("Banner_320_480", Size(320, 480));

    // The name of the load method differs by kind: "request" for the first two and "load" for the
    // others.
    DefineAd("ExchangeBannerAd", Kind::Banner, "request");
    DefineAd("ExchangeInterstitialAd", Kind::Interstitial, "request");
    DefineAd("ExchangeRewardedVideoAd", Kind::RewardedVideo, "load");
    DefineAd("ExchangeNativeAd", Kind::Native, "load");
}

void SetExchangeSupply(AdSupply supply) {
    Sdk().Set("supply", static_cast<int>(supply));
}

} // namespace Device
