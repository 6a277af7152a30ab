#pragma once

#include <string>

namespace Brask {

struct TDAdConfig;

/// The labels of ad events.
struct ADLabelDefine {
    static constexpr const char *CLKICK = "click", *REWARD = "reward", *ABANDON = "abandon", *SHOW = "show";
    static constexpr const char *IMPRESSION = "impression", *INIT = "init";
    static constexpr const char *LOADED_SUCCESS = "load_success", *LOADED_FAILED = "load_failed",
                                *LOADED_REQUEST = "load_request";
};

/// Tells analytics of one interface's fills and impressions. IPU stands for impressions per user.
class AdEventLogger {
public:
    explicit AdEventLogger(int adType);

    /// Counts the player, once a day, among those who could see such an ad.
    void LogIPUInit() const;
    void LogFill(const TDAdConfig& config) const;
    /// One impression; of the unit's network too, when a unit is given.
    void LogIPU(const TDAdConfig* config) const;
    void LogView_Complex(const std::string& label) const;
    // Single steps and requests are too many to be worth sending.
    void Log(const std::string& /*label*/) const {}
    void LogRequest(const TDAdConfig& /*config*/) const {}

    bool isEnable = false;
    std::string adPlacement, adTag, adInterface;

private:
    /// Empty for a type that has no such events.
    std::string m_IPUEventKey, m_ImpressionKey;
};

} // namespace Brask
