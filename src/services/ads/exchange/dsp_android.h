/*
 * Holds Java class names as string constants and declares a helper that turns C++ integers into an
 * array of boxed ones. The names cover the exchange's SDK, its listeners and a few platform
 * classes. Each is a fully qualified name in dotted form, to be matched exactly when a class is
 * looked up by name.
 */
#pragma once

// The names that the exchange's Android SDK goes by. Its clients are reached through `ClientFactory`.

#include "engine/bridge/android.h"

namespace Brask::Dsp::Platforms::Utils {

inline constexpr const char* DspMobClassName = "com.kelvad.sdk.exchange.DspMob";
inline constexpr const char* DspBannerClassName = "com.kelvad.sdk.exchange.ExchangeBannerAd";
inline constexpr const char* DspNativeClassName = "com.kelvad.sdk.exchange.ExchangeNativeAd";
// The dollar sign joins a nested class to its outer one in Java's binary names. With a dot in its
// place, a lookup by name would search for a package member and fail.
inline constexpr const char* DspNativeNativeAdDataClassName = "com.kelvad.sdk.exchange.ExchangeNativeAd$NativeAdData";
inline constexpr const char* DspInterstitialClassName = "com.kelvad.sdk.exchange.ExchangeInterstitialAd";
inline constexpr const char* DspRewardClassName = "com.kelvad.sdk.exchange.ExchangeRewardedVideoAd";
inline constexpr const char* DspRewardRewardItemClassName =
    "com.kelvad.sdk.exchange.ExchangeRewardedVideoAd$RewardItem";
inline constexpr const char* ExchangeAdErrorClassName = "com.kelvad.sdk.exchange.ExchangeAdError";
inline constexpr const char* ExchangeAdListenerClassName = "com.kelvad.sdk.exchange.ExchangeAdListener";
// `BannerSize::GetBannerOfStyle` reads its size objects from fields of this class.
inline constexpr const char* AdSizeClassName = "com.kelvad.sdk.exchange.AdSize";
inline constexpr const char* ExchangeRewardedVideoAdListenerClassName =
    "com.kelvad.sdk.exchange.ExchangeRewardedVideoAdListener";
inline constexpr const char* NativeAdListenerClassName = "com.kelvad.sdk.exchange.NativeAdListener";
inline constexpr const char* InteractionListenerClassName = "com.kelvad.sdk.exchange.InteractionListener";
inline constexpr const char* BundleClassName = "android.os.Bundle";
inline constexpr const char* DateClassName = "java.util.Date";
inline constexpr const char* ArrayClassName = "java.lang.reflect.Array";
// The boxed type: in Java an `Integer[]` and an `int[]` are unrelated types, and neither can stand
// in for the other.
inline constexpr const char* IntegerClassName = "java.lang.Integer";

/// An array of boxed integers.
AndroidObject ToJavaArray(const std::vector<int>& values);

} // namespace Brask::Dsp::Platforms::Utils
