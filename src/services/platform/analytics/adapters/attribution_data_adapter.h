/*
 * Declares an analytics adapter that implements `ISDKAdapter` directly, so it has an
 * `InitWithConfig` of its own where its sibling adapters override `DoAdapterInit`. Its white and
 * ignore lists come from `ListedEventsAdapter`.
 */
#pragma once

#include "services/platform/analytics/adapters/event_filter.h"
#include "services/platform/startup/sdk_adapter.h"

namespace Brask {

/// Sends a few events to the attribution SDK, until the install day that the remote parameters name.
class AttributionDataAdapter : public Object, public ISDKAdapter, public ListedEventsAdapter {
public:
    int GetPriorityScore() const override { return 0; }
    bool InitWithConfig(const SDKConfig& config, const SDKAdapterConfig* adapterConfig) override;

    void CustomEvent(Id eventID, const Arg& label) override;
    void CustomValueEvent(Id eventID, float value, const Arg& label, TextMap* dic) override;
    void CustomValueEvent(Id eventID, float value, const Arg& label, ValueMap* dic) override;
    void CustomEventDic(Id eventID, const TextMap* dic) override;
    void CustomEventDic(Id eventID, const ValueMap* dic) override;
    void Pay(double cash, double coin) override;

private:
    void OnRemoteConfFetched();
    // Takes text only, so the entries of a value map have to become text before they get here.
    void Send(Id eventID, const TextMap& values) const;

    // Starts below zero, so that it differs from day 0.
    int m_EvtExpireDay = -1;
};

} // namespace Brask
