#pragma once

#include "framework/runtime/core/singleton.h"

#include <map>
#include <string_view>

namespace Brask {

/// What an ad is worth in the device's language, and a short vibration.
class UtilityMgr : public TSingleton<UtilityMgr> {
public:
    void OnSingletonInit() override { InitCountryRatio(); }
    /// A language that is listed twice keeps its first ratio.
    void InitCountryRatio();
    float getRatio() const;

    void Vibrate();

private:
    std::map<std::string_view, float> ratioDic;
};

} // namespace Brask
