// The exchange's clients on Android, and the factory that chooses them.
#include "services/ads/exchange/dsp_android.h"

#include "base/ref.h"
#include "framework/runtime/core/singleton.h"
#include "services/ads/exchange/dsp_api.h"

namespace Brask::Dsp::Platforms {
namespace {

using namespace Common;
using namespace Utils;

/// The base of the clients that wrap one of the SDK's objects.
template <class Interface>
struct Wrapper : Interface {
    // Most wrappers below inherit this constructor, which lets AnswerWith build one straight from
    // the object that a callback brings.
    explicit Wrapper(AndroidObject object) : mObject(std::move(object)) {}
    // The getter is the name of a Java method. It is a plain string, so the compiler cannot notice
    // a name that the SDK does not have.
    std::string Text(const char* getter) const { return mObject.Call<std::string>(getter); }

    AndroidObject mObject;
};

struct ExchangeAdErrorClient final : Wrapper<IExchangeAdErrorClient> {
    using Wrapper::Wrapper;
    int GetCode() const override { return mObject.Call<int>("getCode"); }
    std::string GetMessage() const override { return Text("getMessage"); }
};

struct NativeAdDataClient final : Wrapper<INativeAdDataClient> {
    using Wrapper::Wrapper;
    std::string GetTitle() const override { return Text("getTitle"); }
    std::string GetDesc() const override { return Text("getDesc"); }
    std::string GetCallToAction() const override { return Text("getCallToAction"); }
    std::string GetIconUrl() const override { return Text("getIconUrl"); }
    std::string GetImageUrl() const override { return Text("getImageUrl"); }
    double GetRating() const override { return mObject.Call<double>("getRating"); }
    std::string GetAdvertiser() const override { return Text("getAdvertiser"); }
};

struct RewardItemClient final : Wrapper<IRewardItemClient> {
    using Wrapper::Wrapper;
    std::string GetRewardType() const override { return Text("getType"); }
    int GetAmount() const override { return mObject.Call<int>("getAmount"); }
};

struct BannerSizeClient final : Wrapper<IBannerSize> {
    // Makes its own SDK object instead of wrapping one that a callback brought, so it does not
    // inherit the base's constructor.
    BannerSizeClient() : Wrapper(Android::New(AdSizeClassName)) {}
    int GetWitch() override { return mObject.Call<int>("getWidth"); }
    int GetHeight() override { return mObject.Call<int>("getHeight"); }
};

struct DspMobClient final : IDspMobClient, TSingleton<DspMobClient> {
    void Init(Text appId, Text token, Text pubName, Text domain) override {
        sdkClass.Call("init", Android::CurrentActivity(), appId, token, pubName, domain);
    }

    // Looked up when the singleton is first made. DspClientInstance does that only where Android
    // is present.
    AndroidObject sdkClass = Android::Class(DspMobClassName);
};

/// Owns one of the SDK's ads and listens to it. The SDK may call its listener after the client has gone.
template <class Interface>
class AdClient : public Interface {
public:
    void SetBidFloor(float bid) override { mAd.Call("setBidFloor", bid); }
    // Dropping the client does not call this, so an owner who wants the SDK to destroy the ad must
    // do so before letting go.
    void Destroy() override { mAd.Call("destroy"); }

protected:
    // Creates the ad and its listener, sets the common answers and then joins the two. Derived
    // constructors add their own answers after that, which is still in time, since nobody can ask
    // for an ad before construction ends.
    AdClient(const char* adClass, const char* listenerClass)
        : mAd(Android::New(adClass, Android::CurrentActivity())), mListener(AndroidObject::Implement(listenerClass)) {
        // The events belong to a base that depends on the template parameter, so they are found
        // only through `this->`.
        AnswerWith<ExchangeAdErrorClient>("onAdFailedToLoad", this->OnAdFailedToLoad);
        // These four events carry no data. DspNativeAdClient registers its own onAdLoaded, because
        // there the callback brings the ad's content.
        if constexpr (std::derived_from<Interface, AdEvents>) {
            Answer("onAdLoaded", this->OnAdLoaded);
            Answer("onAdShown", this->OnAdShown);
            Answer("onAdClicked", this->OnAdClicked);
            Answer("onAdClosed", this->OnAdClosed);
        }
        mAd.Call("setListener", mListener);
    }

    // The event must be a member of this same client, because the lambda keeps only a reference to
    // it. The Ref is tested first, so a late callback never touches the event of a client that has
    // gone.
    void Answer(const char* callback, const SenderEvent<>& event) {
        mListener.On(callback, [client = Ref<AdClient>(this), &event] {
            if (client) client->Raise(event);
        });
    }

    /// For a callback that brings an object, which reaches the event wrapped in a `ValueClient`.
    template <class ValueClient, class Record>
    void AnswerWith(const char* callback, const SenderEvent<Record>& event) {
        mListener.On(callback, [client = Ref<AdClient>(this), &event](const AndroidObject& value) {
            // The value is wrapped before it is raised, so handlers see the platform-neutral
            // interface and not a Java object. For example, onRewarded arrives as a
            // RewardItemClient inside the record of OnRewarded.
            if (client) client->Raise(event, Record{{}, {std::make_shared<ValueClient>(value)}});
        });
    }

    AndroidObject mAd;

private:
    AndroidObject mListener;
};

struct DspBannerClient final : AdClient<IBannerClient> {
    DspBannerClient() : AdClient(DspBannerClassName, ExchangeAdListenerClassName) {}
    void Request() override { mAd.Call("request"); }
    // The style number is first turned into a size object, since that is what setAdSize is given.
    void SetBannerSize(int style) override { mAd.Call("setAdSize", Api::BannerSize::GetBannerOfStyle(style)); }
    void Show(int x, int y) override { mAd.Call("show", x, y); }
    void Hide() override { mAd.Call("hide"); }
};

struct DspInterstitialClient final : AdClient<IInterstitialClient> {
    DspInterstitialClient() : AdClient(DspInterstitialClassName, ExchangeAdListenerClassName) {}
    void Request() override { mAd.Call("request"); }
    bool IsReady() override { return mAd.Call<bool>("isReady"); }
    void Show() override { mAd.Call("show"); }
};

struct DspRewardedClient final : AdClient<IRewardedVideoClient> {
    // Rewarded videos use a listener class of their own, to which the start, completion and reward
    // callbacks belong. The reward brings an object, so it goes through AnswerWith.
    DspRewardedClient() : AdClient(DspRewardClassName, ExchangeRewardedVideoAdListenerClassName) {
        Answer("onVideoStart", OnVideoStarted);
        Answer("onVideoCompleted", OnVideoCompleted);
        AnswerWith<RewardItemClient>("onRewarded", OnRewarded);
    }
    void SetOrientation(int orientation) override { mAd.Call("setOrientation", orientation); }
    void Load() override { mAd.Call("load"); }
    bool IsReady() override { return mAd.Call<bool>("isReady"); }
    void Show() override { mAd.Call("show"); }
};

struct DspNativeAdClient final : AdClient<INativeAdClient> {
    DspNativeAdClient() : AdClient(DspNativeClassName, NativeAdListenerClassName) {
        AnswerWith<NativeAdDataClient>("onAdLoaded", OnAdLoaded);
    }
    void Load() override { mAd.Call("load"); }
};

// Chooses the working client on Android and the dummy elsewhere, so callers need no platform test.
// Both branches must come out as a pointer to Dummy, so OnAndroid has to derive from that type.
template <class OnAndroid, class Dummy>
std::shared_ptr<Dummy> Build() {
    return Android::IsPresent() ? std::make_shared<OnAndroid>() : std::make_shared<Dummy>();
}

} // namespace

// Builds a Java array of boxed integers through reflection, with a new object and a set call for
// each element. {320, 50} gives an array of length 2, and an empty vector gives one of length 0.
AndroidObject Utils::ToJavaArray(const std::vector<int>& values) {
    const AndroidObject arrays = Android::Class(ArrayClassName);
    const int count = static_cast<int>(values.size());
    const auto array = arrays.Call<AndroidObject>("newInstance", Android::Class(IntegerClassName), count);
    for (int i = 0; i < count; ++i) arrays.Call("set", array, i, Android::New(IntegerClassName, values[i]));
    return array;
}

namespace ClientFactory {

// The singleton is touched only when Android is present, so its Java class is not looked up
// elsewhere. Both objects are static, so the reference stays good after the call.
IDspMobClient& DspClientInstance() {
    static DummyDspMobClient dummy;
    return Android::IsPresent() ? DspMobClient::S() : dummy;
}

// Each call makes a new client, and the returned pointer is its owner. Once the last copy goes,
// the listener's Ref is empty and later callbacks are ignored.
std::shared_ptr<IBannerClient> BuildBannerClient() {
    return Build<DspBannerClient, DummyDspBannerClient>();
}
std::shared_ptr<IInterstitialClient> BuildInterstitialClient() {
    return Build<DspInterstitialClient, DummyDspInterstitialClient>();
}
std::shared_ptr<IRewardedVideoClient> BuildRewardedVideoClient() {
    return Build<DspRewardedClient, DummyDspRewardedVideoClient>();
}
std::shared_ptr<INativeAdClient> BuildNativeAdClient() {
    return Build<DspNativeAdClient, DummyDspNativeAdClient>();
}
std::shared_ptr<IBannerSize> BuildBannerSizeClient() {
    return Build<BannerSizeClient, DummyBanneSizeClient>();
}

} // namespace ClientFactory
} // namespace Brask::Dsp::Platforms
