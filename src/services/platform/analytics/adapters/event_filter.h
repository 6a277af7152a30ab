#pragma once

// What the adapters share: lists of event ids, and the forms that parameters take.

#include "services/platform/analytics/data_analysis_adapter.h"

#include <set>

namespace Brask {

/// Whether the adapter's class name contains `adapterClassName`.
bool IsAddressed(const IDataAnalysisAdapter& adapter, const std::string& adapterClassName);

/// An adapter that lets an event through only when its white list has it and its ignore list does not.
class ListedEventsAdapter : public IDataAnalysisAdapter {
public:
    void AddIgnoreEvent(const std::string& adapterClassName, const TextList& eventIDs) override;
    void AddWhiteListEvent(const std::string& adapterClassName, const TextList& eventIDs) override;

protected:
    bool IsListed(Id eventID) const { return m_LstWhiteListEvts.contains(eventID) && !m_LstIgnore.contains(eventID); }

    std::set<std::string> m_LstWhiteListEvts, m_LstIgnore;
};

/// `target` with each of the entries, if there are any, put in as the target's kind of value.
template <class Target, class Source>
Target WithEntries(Target target, const Source* entries) {
    if (!entries) return target;
    for (const auto& [key, value] : *entries) {
        if constexpr (std::same_as<Target, TextMap>) {
            target[key] = Arg(value).ToString();
        } else {
            target[key] = value;
        }
    }
    return target;
}

} // namespace Brask
