#pragma once

// Which shop this copy of the game came from. The installed package and the ad-mediation SDK each have an answer.

#include <optional>
#include <string>

namespace Brask {

/// The Android class that reads the ad-mediation SDK's own configuration.
inline constexpr const char* MEDIATION_CONFIG_CLASS = "com.kelvad.mediation.ConfigHelper";

/// The channel in the ad-mediation SDK's configuration.
std::string DistributionChannel();

/// Reads the channel that is written into the installed package.
namespace SplitAppHandler {

void Init();
/// Nothing before `Init`; possibly empty after it.
std::optional<std::string> GetChannelId();

} // namespace SplitAppHandler

namespace CustomExtensions {

/// The package's channel, or else the ad-mediation SDK's.
std::string GetSDKChannel();

} // namespace CustomExtensions
} // namespace Brask
