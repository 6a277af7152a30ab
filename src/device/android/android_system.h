#pragma once

// What every Android phone has, as far as the game asks for it. The stand-ins of the SDKs build on this.

#include <string>

namespace Device {

/// The activity and its services, toasts, display metrics, permissions, the clipboard and the classes of
/// `InstallJavaClasses`. A further system service is a static field of "android.content.Context", under the name it is
/// asked for by.
void InstallAndroidSystem();
/// Boxed values, lists, maps, arrays and JSON objects.
void InstallJavaClasses();

enum class PermissionAnswer { Granted, Denied, DeniedForGood };
/// A desktop holds every permission. This takes one away, and says how a request for it will be answered.
void WithholdPermission(const std::string& name, PermissionAnswer answer);

} // namespace Device
