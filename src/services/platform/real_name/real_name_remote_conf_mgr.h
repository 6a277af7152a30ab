#pragma once

#include "base/fields.h"
#include "framework/runtime/core/singleton.h"

#include <string>

namespace Brask {

/// Asks the key-value service whether real-name verification is on. Without an answer it stays off for the run.
class RealNameRemoteConfMgr : public TSingleton<RealNameRemoteConfMgr> {
public:
    struct ParamsResponse {
        bool open_enter = false;
        /// Whether the panel that ends a guest's play, and a minor's, can be closed.
        bool open_guest_close = false, open_child_close = false;
        FIELDS(open_enter, open_guest_close, open_child_close)
    };

    void Init(const std::string& url, const std::string& appName, const std::string& channel);
    /// Throws for a text that is not such a record.
    void OnRemoteValueFetched(const std::string& value);
    /// All false until the answer has come.
    const ParamsResponse& data() const { return m_Data; }

private:
    ParamsResponse m_Data;
};

} // namespace Brask
