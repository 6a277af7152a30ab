/*
 * Declares two adapters that cover different parts of `IDataAnalysisAdapter`. What one of them
 * doesn't override ends in the interface's empty methods and is dropped silently.
 */
#pragma once

// The adapters of the two statistics SDKs that are given every event they have a form for.

#include "services/platform/analytics/data_analysis_adapter.h"
#include "services/platform/startup/sdk_adapter.h"

namespace Brask {

// Takes plain events, events with a value and events with a map, but no levels or payments. It has
// no lists, so `AddIgnoreEvent` and `AddWhiteListEvent` do nothing here.
class AppStatsAdapter : public AbstractSDKAdapter, public IDataAnalysisAdapter {
public:
    void CustomEvent(Id eventID, const Arg& label) override;
    void CustomValueEvent(Id eventID, float value, const Arg& label, TextMap* dic) override;
    void CustomValueEvent(Id eventID, float value, const Arg& label, ValueMap* dic) override;
    void CustomEventDic(Id eventID, const TextMap* dic) override;
    void CustomEventDic(Id eventID, const ValueMap* dic) override;

private:
    bool DoAdapterInit(const SDKConfig& config, const SDKAdapterConfig* adapterConfig) override;
};

// Takes levels, payments, the user level and plain events. An event with a value or a map doesn't
// reach this SDK.
class GameStatsAdapter : public AbstractSDKAdapter, public IDataAnalysisAdapter {
public:
    void LevelBegin(Id levelID) override;
    void LevelComplate(Id levelID) override;
    void LevelFailed(Id levelID, const std::string& reason) override;
    void CustomEvent(Id eventID, const Arg& label) override;
    void Pay(double cash, double coin) override;
    void SetUserLevel(int level) override;

private:
    bool DoAdapterInit(const SDKConfig& config, const SDKAdapterConfig* adapterConfig) override;
};

} // namespace Brask
