#pragma once

#include "services/platform/bridges/java_values.h"

namespace Brask {

/// What the analytics hub passes on to an SDK. An adapter overrides what its SDK has a use for.
///
/// A null label or map is absent, which some SDKs tell from empty. A map is the caller's own: what one adapter writes
/// into it, the next one sees.
class IDataAnalysisAdapter {
public:
    using Id = const std::string&;

    virtual ~IDataAnalysisAdapter() = default;

    virtual void NotifyApplicationQuit() {}
    virtual void LevelBegin(Id /*levelID*/) {}
    virtual void LevelComplate(Id /*levelID*/) {}
    virtual void LevelFailed(Id /*levelID*/, const std::string& /*reason*/) {}
    virtual void CustomEvent(Id /*eventID*/, const Arg& /*label*/) {}
    virtual void CustomValueEvent(Id /*eventID*/, float /*value*/, const Arg& /*label*/, TextMap*) {}
    virtual void CustomValueEvent(Id /*eventID*/, float /*value*/, const Arg& /*label*/, ValueMap*) {}
    virtual void CustomEventDuration(Id /*eventID*/, int64_t /*duration*/) {}
    virtual void CustomEventMapValue(const std::string& /*key*/, const std::string& /*value*/) {}
    virtual void CustomEventMapSend(Id /*eventID*/) {}
    virtual void Pay(double /*cash*/, double /*coin*/) {}
    virtual void SetUserLevel(int /*level*/) {}
    virtual void CustomEventDic(Id /*eventID*/, const TextMap*) {}
    virtual void CustomEventDic(Id /*eventID*/, const ValueMap*) {}
    virtual void CheckRemoteConfig() {}
    /// These two are for the adapters whose class name contains `adapterClassName`.
    virtual void AddIgnoreEvent(const std::string& /*adapterClassName*/, const TextList& /*eventIDs*/) {}
    virtual void AddWhiteListEvent(const std::string& /*adapterClassName*/, const TextList& /*eventIDs*/) {}
};

} // namespace Brask
