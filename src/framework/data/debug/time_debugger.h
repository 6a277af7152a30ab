#pragma once

#include "base/date_time.h"

#include <memory>
#include <vector>

namespace Brask {

/// Measures named sections of code, which may nest, by the wall clock.
class TimeDebugger {
public:
    struct TimeItem {
        int64_t passTicks() const { return endTime - beginTime; }
        /// In whole milliseconds.
        int64_t passTime() const { return passTicks() / TimeSpan::kTicksPerMillisecond; }

        std::string name;
        int64_t beginTime = 0, endTime = 0;
    };

    static inline bool SHOW_LOG = true;
    /// The one named "Total".
    static TimeDebugger& S();

    explicit TimeDebugger(std::string name) : m_Name(std::move(name)) {}

    std::shared_ptr<const TimeItem> Begin(std::string name);
    /// Ends the innermost open section, if there is one.
    void End();
    void Reset();
    /// Logs, as one warning, the ended sections that took more than `min` milliseconds.
    void Dump(int64_t min) const;

private:
    std::string m_Name;
    std::vector<std::shared_ptr<TimeItem>> m_BeginTimeLists, m_EndTimeLists;
};

} // namespace Brask
