/*
 * Matches adapters by class name and fills the event lists of those addressed.
 */
#include "services/platform/analytics/adapters/event_filter.h"

#include "base/text.h"
#include "base/type_name.h"

namespace Brask {

// `typeid` on a reference gives the object's actual class, not the interface. Part of a name is
// enough, so "StatsAdapter" addresses both `AppStatsAdapter` and `GameStatsAdapter`.
bool IsAddressed(const IDataAnalysisAdapter& adapter, const std::string& adapterClassName) {
    return Contains(TypeName(typeid(adapter)), adapterClassName);
}

void ListedEventsAdapter::AddIgnoreEvent(const std::string& adapterClassName, const TextList& eventIDs) {
    if (IsAddressed(*this, adapterClassName)) m_LstIgnore.insert(eventIDs.begin(), eventIDs.end());
}

void ListedEventsAdapter::AddWhiteListEvent(const std::string& adapterClassName, const TextList& eventIDs) {
    if (IsAddressed(*this, adapterClassName)) m_LstWhiteListEvts.insert(eventIDs.begin(), eventIDs.end());
}

} // namespace Brask
