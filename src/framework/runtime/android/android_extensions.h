#pragma once

// Small services of the phone: toasts, vibration, and how the game came to be installed.

#include <cstdint>
#include <string>
#include <vector>

namespace Brask {

/// The preference in which the attribution service's verdict on this install is kept.
inline constexpr const char* ATTRIBUTION_STATUS_KEY = "AppsFlyerAttr";

} // namespace Brask

namespace Brask::CustomVibration {

void Vibrate();
void Vibrate(int64_t milliseconds);
/// Pauses and buzzes in turn, in milliseconds. `repeat` is the index to loop from, or -1.
void Vibrate(const std::vector<int64_t>& pattern, int repeat);
void Cancel();
inline bool HasVibrator() {
    return true;
}

} // namespace Brask::CustomVibration

namespace Brask::CustomExtensions {

/// Returns at once; the toast follows on Android's own UI thread.
void ShowToast(const std::string& str);
/// Vibrates, unless the player has switched that off.
void DoBuzz(int64_t milliseconds);
/// Whether the install was attributed to an advertisement.
bool IsAfNonOrganic();

} // namespace Brask::CustomExtensions
