/*
 * Pairs an abstract client, which a platform implements, with a plain struct that holds it and
 * forwards each getter to it. The event records wrap these structs, so a handler reads an error, a
 * reward or a native ad without knowing the platform. Copies of a struct share one client, which
 * lives as long as the last of them.
 */
#pragma once

// What the ad exchange hands over: errors, rewards and the content of native ads. Each value stays with the SDK, and
// every getter asks for it anew through a client.

#include "services/platform/bridges/bridge_event.h"

#include <string>

namespace Brask::Dsp {
namespace Common {

struct IExchangeAdErrorClient {
    virtual ~IExchangeAdErrorClient() = default;
    virtual int GetCode() const = 0;
    virtual std::string GetMessage() const = 0;
};

struct INativeAdDataClient {
    virtual ~INativeAdDataClient() = default;
    virtual std::string GetTitle() const = 0;
    virtual std::string GetDesc() const = 0;
    virtual std::string GetCallToAction() const = 0;
    virtual std::string GetIconUrl() const = 0;
    virtual std::string GetImageUrl() const = 0;
    virtual double GetRating() const = 0;
    virtual std::string GetAdvertiser() const = 0;
};

struct IRewardItemClient {
    virtual ~IRewardItemClient() = default;
    virtual std::string GetRewardType() const = 0;
    virtual int GetAmount() const = 0;
};

} // namespace Common

namespace Api {

struct ExchangeAdError {
    static constexpr int ERROR_CODE_INTERNAL_ERROR = 0, ERROR_CODE_INVALID_REQUEST = 1, ERROR_CODE_NETWORK_ERROR = 2;
    static constexpr int ERROR_CODE_NO_FILL = 3, ERROR_CODE_TIMEOUT = 4;

    int GetCode() const { return mClient->GetCode(); }
    std::string GetMessage() const { return mClient->GetMessage(); }
    // Code 3 with the message "No fill" gives "code is 3 message is No fill". `AdHandler` searches
    // this text for "fill" and "net" to spot harmless failures, so the fixed words here must
    // contain neither.
    std::string ToString() const { return "code is " + std::to_string(GetCode()) + " message is " + GetMessage(); }

    // Must be set before a getter is called, since none of them tests for null; a default-built
    // struct has no client.
    std::shared_ptr<Common::IExchangeAdErrorClient> mClient;
};

struct NativeAdData {
    std::string GetTitle() const { return mClient->GetTitle(); }
    std::string GetDesc() const { return mClient->GetDesc(); }
    std::string GetCallToAction() const { return mClient->GetCallToAction(); }
    std::string GetIconUrl() const { return mClient->GetIconUrl(); }
    std::string GetImageUrl() const { return mClient->GetImageUrl(); }
    double GetRating() const { return mClient->GetRating(); }
    std::string GetAdvertiser() const { return mClient->GetAdvertiser(); }

    std::shared_ptr<Common::INativeAdDataClient> mClient;
};

struct RewardItem {
    std::string GetRewardType() const { return mClient->GetRewardType(); }
    int GetAmount() const { return mClient->GetAmount(); }

    std::shared_ptr<Common::IRewardItemClient> mClient;
};

struct AdFailedToLoadEventArgs : EventArgs {
    // The type is qualified because the member takes its name; unqualified, that name would change
    // its meaning within the class, which C++ forbids.
    Api::ExchangeAdError ExchangeAdError;
};

struct NativeDataEventArgs : EventArgs {
    Api::NativeAdData NativeAdData;
};

struct RewardedEventArgs : EventArgs {
    Api::RewardItem RewardItem;
};

} // namespace Api
} // namespace Brask::Dsp
