#pragma once

#include "framework/runtime/core/singleton.h"

#include <string>

namespace Brask {

/// Counts the impressions of each interface, in the preference that bears its name, and reports every tenth.
class AdAnalysisMgr : public TSingleton<AdAnalysisMgr> {
public:
    void RecordAdReward(const std::string& adInterface);
};

} // namespace Brask
