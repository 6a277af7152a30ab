#pragma once

// The bridge to the publisher's embedded-analytics SDK, which passes events on to the services inside it.

#include "services/platform/analytics/data_analysis_config.h"
#include "services/platform/bridges/java_values.h"

namespace Brask::EmbedSDK {

using Text = const std::string&;

class IEmbedSDKClient {
public:
    virtual ~IEmbedSDKClient() = default;

    virtual void Init(const EmbedSDKConfig&) {}
    virtual void SetWhitelist(const TextList& /*evtNames*/) {}
    virtual void SetBlacklist(const TextList& /*evtNames*/) {}
    virtual void SetUserProperty(Text /*key*/, Text /*value*/) {}
    virtual void SetUserAppId(Text /*userAppId*/) {}
    virtual void ReportSignUpSuccess(Text /*type*/) {}
    virtual void ReportSignUpFailed(Text /*type*/, Text /*description*/) {}
    virtual void ReportLogInSuccess(Text /*type*/) {}
    virtual void ReportLogInFailed(Text /*type*/, Text /*description*/) {}
    /// The SDK is not given the text.
    virtual void ReportLogOutSuccess(Text /*context*/) {}
    virtual void ReportLogOutFailed(Text /*description*/) {}
    virtual void ReportUserADReward(Text /*itemId*/, Text /*itemType*/, Text /*description*/, Text /*value*/) {}
    virtual void ReportCustomEvent(Text /*eventName*/, const TextMap* /*eventValues*/) {}
    virtual void SetEventProperty(Text /*key*/, Text /*value*/) {}
    virtual void RemoveEventProperty(Text /*key*/) {}
};

/// Each one has a client of its own, whose operations are reached with `->`.
class EmbedSDKClient {
public:
    EmbedSDKClient();
    IEmbedSDKClient* operator->() const { return mClient.get(); }

private:
    std::unique_ptr<IEmbedSDKClient> mClient;
};

} // namespace Brask::EmbedSDK
