#pragma once

#include "framework/runtime/core/singleton.h"
#include "services/platform/analytics/data_analysis_adapter.h"
#include "services/platform/bridges/embed_sdk.h"

namespace Brask {

/// Keeps the one client of the embedded-analytics bridge.
class EmbedSDKMgr : public TSingleton<EmbedSDKMgr> {
public:
    void Init(const EmbedSDKConfig& config) { m_Client.emplace()->Init(config); }
    void SetUserAppId(const std::string& id) { client()->SetUserAppId(id); }
    /// For the bridge's reports. Throws before `Init`.
    const EmbedSDK::EmbedSDKClient& client() const { return Require(m_Client); }

private:
    std::optional<EmbedSDK::EmbedSDKClient> m_Client;
};

/// Reports events to the embedded-analytics SDK, but for those about ads and starts, which it gathers itself.
class EmbedSDKAdapter : public AbstractSDKAdapter, public IDataAnalysisAdapter {
public:
    void CustomEvent(Id eventID, const Arg& label) override;
    void CustomValueEvent(Id eventID, float value, const Arg& label, TextMap* dic) override;
    void CustomValueEvent(Id eventID, float value, const Arg& label, ValueMap* dic) override;
    void CustomEventDic(Id eventID, const TextMap* dic) override;
    void CustomEventDic(Id eventID, const ValueMap* dic) override;
    void AddIgnoreEvent(const std::string& adapterClassName, const TextList& eventIDs) override;
    void AddWhiteListEvent(const std::string& adapterClassName, const TextList& eventIDs) override;

private:
    bool DoAdapterInit(const SDKConfig& config, const SDKAdapterConfig* adapterConfig) override;
    void Report(Id eventID, const TextMap& values) { CustomEventDic(eventID, &values); }

    TextList m_LstEmbedIgnore;
};

} // namespace Brask
