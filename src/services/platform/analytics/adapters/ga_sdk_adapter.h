#pragma once

#include "services/platform/analytics/adapters/event_filter.h"
#include "services/platform/startup/sdk_adapter.h"

namespace Brask {

/// The adapter of the statistics bridge. Its white list starts empty, so no event passes until the list is added to or
/// switched off; levels and payments always do.
class GASdkAdapter : public AbstractSDKAdapter, public ListedEventsAdapter {
public:
    void LevelBegin(Id levelID) override;
    void LevelComplate(Id levelID) override;
    void LevelFailed(Id levelID, const std::string& reason) override;
    void CustomEvent(Id eventID, const Arg& label) override;
    void CustomValueEvent(Id eventID, float value, const Arg& label, TextMap* dic) override;
    void CustomValueEvent(Id eventID, float value, const Arg& label, ValueMap* dic) override;
    void CustomEventDic(Id eventID, const TextMap* dic) override;
    void CustomEventDic(Id eventID, const ValueMap* dic) override;
    void Pay(double cash, double coin) override;
    void SetUserLevel(int level) override;

private:
    bool DoAdapterInit(const SDKConfig& config, const SDKAdapterConfig* adapterConfig) override;
    /// Also logs the event that passes.
    bool Admit(Id eventID) const;

    bool m_IsCloseListCtrl = false;
};

} // namespace Brask
