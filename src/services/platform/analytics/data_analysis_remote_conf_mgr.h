#pragma once

#include "base/fields.h"
#include "framework/runtime/core/singleton.h"

#include <string>

namespace Brask {

/// Fetches the analytics parameters from the key-value service, and sends `OnDataAnalysisRemoteConfFetched`.
class DataAnalysisRemoteConfMgr : public TSingleton<DataAnalysisRemoteConfMgr> {
public:
    struct ParamsResponse {
        /// The install day after which attribution events stop.
        std::string attributionEvtExpireDay;
        FIELDS(attributionEvtExpireDay)
    };

    void Init();
    /// Empty until the answer has come.
    const ParamsResponse& data() const { return m_Data; }

private:
    void OnRemoteValueFetched(const std::string& value);

    ParamsResponse m_Data;
};

} // namespace Brask
