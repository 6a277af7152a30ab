#pragma once

// The stand-ins of the platform services' SDKs. A test changes an answer by defining the method anew.

#include <string>

namespace Device {

/// All of the below, on the channel "desktop".
void InstallPlatformSdks();

/// The consent dialog and the agreements. Refusing ends the program.
void InstallPrivacy();
/// Statistics, attribution, conversions, the ad probe and crash reports: whatever they are told, they forget.
void InstallAnalytics();
void InstallPush();
/// Sharing, the store, customer service and the phone's identity.
void InstallSocial();
/// The game-login and the login-and-share SDKs, where everything succeeds.
void InstallAccounts();
/// Scenes that load and have nothing to show.
void InstallInterScenes();

/// What the ad-mediation SDK's configuration says. The package itself names no channel.
void SetChannel(const std::string& channel);

} // namespace Device
