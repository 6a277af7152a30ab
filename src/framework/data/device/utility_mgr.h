#pragma once

#include "framework/runtime/core/singleton.h"

#include <map>
#include <string>
#include <vector>

namespace Brask {

namespace DataAnalysisDefine {

/// Each ratio with the names of its system languages. It lies here because the analytics stand on a higher floor.
const std::vector<std::pair<float, std::vector<std::string>>>& countryRatioDic();

} // namespace DataAnalysisDefine

class UtilityMgr : public TSingleton<UtilityMgr> {
public:
    void OnSingletonInit() override { InitCountryRatio(); }

    /// One short buzz.
    void Vibrate();
    /// What advertising revenue is scaled by for the device's language.
    float getRatio() const;

private:
    /// A language that is listed under several ratios keeps the first.
    void InitCountryRatio();

    std::map<std::string, float> ratioDic;
};

} // namespace Brask
