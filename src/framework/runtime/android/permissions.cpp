#include "framework/runtime/android/permissions.h"

#include "engine/bridge/android.h"

namespace Brask {

bool AndroidPermissionsManager::IsPermissionGranted(const std::string& permissionName) {
    return Android::Class(Android::PERMISSIONS_CLASS)
        .Call<bool>("isGranted", Android::CurrentActivity(), permissionName);
}

void AndroidPermissionsManager::RequestPermission(const std::vector<std::string>& permissionNames,
                                                  const AndroidPermissionCallback& callback) {
    const AndroidObject receiver = AndroidObject::Implement(Concat(Android::PERMISSIONS_CLASS, "$Receiver"))
                                       .On("onGranted", callback.onGranted)
                                       .On("onDenied", callback.onDenied)
                                       .On("onDeniedAndDontAskAgain", callback.onDeniedAndDontAskAgain);
    Android::Class(Android::PERMISSIONS_CLASS).Call("request", Android::CurrentActivity(), permissionNames, receiver);
}

void CustomExtensions::RequestPermission(const std::string& permission, PermissionAction onGranted,
                                         PermissionAction onDenied, PermissionAction onDeniedAndDontAskAgain,
                                         const Run<>& grantedCallback) {
    if (IsPermissionGranted(permission)) return grantedCallback();
    AndroidPermissionsManager::RequestPermission(
        {permission}, {std::move(onGranted), std::move(onDenied), std::move(onDeniedAndDontAskAgain)});
}

void CustomExtensions::RequestPermissions(std::vector<std::string> permissions, PermissionAction onGranted,
                                          PermissionAction onDenied, PermissionAction onDeniedAndDontAskAgain) {
    std::erase_if(permissions, IsPermissionGranted);
    if (permissions.empty()) return onGranted("");
    AndroidPermissionsManager::RequestPermission(
        permissions, {std::move(onGranted), std::move(onDenied), std::move(onDeniedAndDontAskAgain)});
}

void CustomExtensions::RequestSensitivePermissions(Run<> grantedCallback) {
    RequestPermission("android.permission.READ_PHONE_STATE", std::move(grantedCallback), {}, {});
    RequestPermission("android.permission.WRITE_EXTERNAL_STORAGE", {}, {}, {});
    RequestPermission("android.permission.ACCESS_COARSE_LOCATION", {}, {}, {});
}

} // namespace Brask
