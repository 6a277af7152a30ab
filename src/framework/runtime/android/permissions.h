#pragma once

// Android's run-time permissions.

#include "framework/runtime/core/runner.h"

namespace Brask {

/// Is given the permission's name.
using PermissionAction = Run<const std::string&>;

/// For each permission asked for, one of the three is called.
struct AndroidPermissionCallback {
    PermissionAction onGranted, onDenied, onDeniedAndDontAskAgain;
};

namespace AndroidPermissionsManager {

bool IsPermissionGranted(const std::string& permissionName);
/// The answers come in a later frame.
void RequestPermission(const std::vector<std::string>& permissionNames, const AndroidPermissionCallback& callback);

} // namespace AndroidPermissionsManager

namespace CustomExtensions {

using AndroidPermissionsManager::IsPermissionGranted;

/// For a permission that is granted already, only `grantedCallback` is called.
void RequestPermission(const std::string& permission, PermissionAction onGranted, PermissionAction onDenied,
                       PermissionAction onDeniedAndDontAskAgain, const Run<>& grantedCallback = {});
/// Asks for the missing ones in one request. When none is missing, `onGranted` is called at once, with the empty text.
void RequestPermissions(std::vector<std::string> permissions, PermissionAction onGranted, PermissionAction onDenied,
                        PermissionAction onDeniedAndDontAskAgain);
/// Asks for the phone's state, storage and location, and calls back when the first is newly granted.
void RequestSensitivePermissions(Run<> grantedCallback);

} // namespace CustomExtensions
} // namespace Brask
