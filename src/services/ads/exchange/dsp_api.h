#pragma once

// The game's face of the publisher's ad exchange. Each ad passes its operations to a client, and raises the client's
// events as its own. Nothing is checked, caught or moved to another thread.

#include "services/ads/exchange/dsp_clients.h"

class AndroidObject;

namespace Brask::Dsp::Api {

namespace DspMob {

void Init(const std::string& appId, const std::string& token, const std::string& pubName, const std::string& domain);

} // namespace DspMob

template <class Events, class Client>
class DspAd : public Events {
public:
    void SetBidFloor(float bid) { mClient->SetBidFloor(bid); }
    void Destroy() { mClient->Destroy(); }

protected:
    explicit DspAd(std::shared_ptr<Client> client) : mClient(std::move(client)) {}

    std::shared_ptr<Client> mClient;
};

class DspBannerAd : public DspAd<Common::AdEvents, Common::IBannerClient> {
public:
    DspBannerAd();

    void Request() { mClient->Request(); }
    /// One of the styles of `BannerSize`.
    void SetAdSize(int style) { mClient->SetBannerSize(style); }
    void Show(int x, int y) { mClient->Show(x, y); }
    void Hide() { mClient->Hide(); }
};

class DspInterstitialAd : public DspAd<Common::AdEvents, Common::IInterstitialClient> {
public:
    DspInterstitialAd();

    void Request() { mClient->Request(); }
    bool IsReady() { return mClient->IsReady(); }
    void Show() { mClient->Show(); }
};

class DspRewardedVideoAd : public DspAd<Common::VideoEvents, Common::IRewardedVideoClient> {
public:
    DspRewardedVideoAd();

    void SetOrientation(int orientation) { mClient->SetOrientation(orientation); }
    void Load() { mClient->Load(); }
    bool IsReady() { return mClient->IsReady(); }
    void Show() { mClient->Show(); }
};

class DspNativeAd : public DspAd<Common::NativeEvents, Common::INativeAdClient> {
public:
    DspNativeAd();

    void Load() { mClient->Load(); }
};

class BannerSize {
public:
    /// The second is 300 wide, whatever its name says.
    static constexpr int BANNER_SIZE_320_50 = 1, BANNER_SIZE_320_250 = 2, BANNER_SIZE_320_480 = 3;
    /// The SDK's object for a style; the smallest for an unknown one.
    static AndroidObject GetBannerOfStyle(int style);

    int GetWidth() const { return mBannerSize->GetWitch(); }
    int GetHeight() const { return mBannerSize->GetHeight(); }

private:
    std::shared_ptr<Common::IBannerSize> mBannerSize = Platforms::ClientFactory::BuildBannerSizeClient();
};

} // namespace Brask::Dsp::Api
