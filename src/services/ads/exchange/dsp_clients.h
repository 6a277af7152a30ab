#pragma once

// The seam between the exchange's API and a platform. An operation does nothing unless a platform overrides it, which
// makes the bare interfaces the clients for a platform without the SDK.

#include "services/ads/exchange/dsp_values.h"

namespace Brask::Dsp {
namespace Common {

/// Held by `shared_ptr`, and kept alive while it raises an event: a handler may drop it from inside its own callback.
struct EventSource : Object, std::enable_shared_from_this<EventSource> {
    template <class Record>
    void Raise(const SenderEvent<Record>& event, const Record& record = {}) const {
        const auto alive = weak_from_this().lock();
        event(this, record);
    }

    SenderEvent<Api::AdFailedToLoadEventArgs> OnAdFailedToLoad;
};

struct AdEvents : EventSource {
    SenderEvent<> OnAdLoaded, OnAdShown, OnAdClicked, OnAdClosed;
};

struct VideoEvents : AdEvents {
    SenderEvent<> OnVideoStarted, OnVideoCompleted;
    SenderEvent<Api::RewardedEventArgs> OnRewarded;
};

struct NativeEvents : EventSource {
    SenderEvent<Api::NativeDataEventArgs> OnAdLoaded;
};

struct IDspMobClient {
    using Text = const std::string&;

    virtual ~IDspMobClient() = default;
    virtual void Init(Text /*appId*/, Text /*token*/, Text /*pubName*/, Text /*domain*/) {}
};

template <class Events>
struct IAdClient : Events {
    virtual void SetBidFloor(float /*bid*/) {}
    virtual void Destroy() {}
};

struct IBannerClient : IAdClient<AdEvents> {
    virtual void Request() {}
    virtual void SetBannerSize(int /*style*/) {}
    virtual void Show(int /*x*/, int /*y*/) {}
    virtual void Hide() {}
};

struct IInterstitialClient : IAdClient<AdEvents> {
    virtual void Request() {}
    virtual bool IsReady() { return false; }
    virtual void Show() {}
};

struct IRewardedVideoClient : IAdClient<VideoEvents> {
    virtual void SetOrientation(int /*orientation*/) {}
    virtual void Load() {}
    virtual bool IsReady() { return false; }
    virtual void Show() {}
};

struct INativeAdClient : IAdClient<NativeEvents> {
    virtual void Load() {}
};

struct IBannerSize {
    virtual ~IBannerSize() = default;
    /// The width.
    virtual int GetWitch() { return 0; }
    virtual int GetHeight() { return 0; }
};

using DummyDspMobClient = IDspMobClient;
using DummyDspBannerClient = IBannerClient;
using DummyDspInterstitialClient = IInterstitialClient;
using DummyDspRewardedVideoClient = IRewardedVideoClient;
using DummyDspNativeAdClient = INativeAdClient;
using DummyBanneSizeClient = IBannerSize;

} // namespace Common

/// Android's clients where there is an Android, and otherwise those that do nothing.
namespace Platforms::ClientFactory {

/// Shared; the others are new on every call.
Common::IDspMobClient& DspClientInstance();
std::shared_ptr<Common::IBannerClient> BuildBannerClient();
std::shared_ptr<Common::IInterstitialClient> BuildInterstitialClient();
std::shared_ptr<Common::IRewardedVideoClient> BuildRewardedVideoClient();
std::shared_ptr<Common::INativeAdClient> BuildNativeAdClient();
std::shared_ptr<Common::IBannerSize> BuildBannerSizeClient();

} // namespace Platforms::ClientFactory
} // namespace Brask::Dsp
