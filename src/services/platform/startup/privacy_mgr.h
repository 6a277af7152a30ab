/*
 * Declares the consent manager together with the names it shares with the Java side and the
 * Android permission names used at startup. `Init` comes before the other calls: without it
 * `ShowPrivacy` reports acceptance at once and the jumps do nothing.
 */
#pragma once

#include "base/delegate.h"
#include "engine/bridge/android_object.h"
#include "framework/runtime/core/singleton.h"

namespace Brask {

namespace PrivacyDefine {
// The `METHOD_` values are looked up by name at run time, so they must match the Java methods
// exactly; the compiler can't notice a difference.
inline constexpr const char* METHOD_GET_PRIVACY_HELPER = "getPrivacyHelper";
inline constexpr const char* METHOD_SHOW_PRIVACY = "showDialog";
inline constexpr const char* METHOD_SET_LISTENER = "setListener";
inline constexpr const char* METHOD_JUMP_2_USER_AGREEMENT = "jumpToUserAgreement";
inline constexpr const char* METHOD_JUMP_2_PRIVACY_POLICY = "jumpToPrivacyPolicy";
inline constexpr const char* METHOD_JUMP_2_TOP_UP_AGREEMENT = "jumpToTopUpAgreement";
inline constexpr const char* METHOD_JUMP_2_SERVICE_AGREEMENT = "jumpToServiceAgreement";
// A suffix: with the package name "com.example.game" the listener interface is
// "com.example.game.ExActivityListener".
inline constexpr const char* CLASS_LISTENER = ".ExActivityListener";
// Written when the player agrees. A changed name would make players who had agreed see the dialog
// again.
inline constexpr const char* SAVE_KEY = "IAgreeWithPrivacyPolicy";
inline constexpr const char* EVENT_PRIVCY_AGREE = "privacy_agree";
inline constexpr const char* EVENT_PRIVCY_DISAGREE = "privacy_disagree";
} // namespace PrivacyDefine

namespace AndroidPermissionDefine {
// These strings are defined by Android and have to be passed on unchanged.
inline constexpr const char* INTERNET = "android.permission.INTERNET";
inline constexpr const char* ACCESS_WIFI_STATE = "android.permission.ACCESS_WIFI_STATE";
inline constexpr const char* READ_PHONE_STATE = "android.permission.READ_PHONE_STATE";
inline constexpr const char* READ_EXTERNAL_STORAGE = "android.permission.READ_EXTERNAL_STORAGE";
inline constexpr const char* WRITE_EXTERNAL_STORAGE = "android.permission.WRITE_EXTERNAL_STORAGE";
inline constexpr const char* ACCESS_COARSE_LOCATION = "android.permission.ACCESS_COARSE_LOCATION";
inline constexpr const char* WAKE_LOCK = "android.permission.WAKE_LOCK";
inline constexpr const char* REQUEST_INSTALL_PACKAGES = "android.permission.REQUEST_INSTALL_PACKAGES";
} // namespace AndroidPermissionDefine

/// Asks for the player's consent through the dialog on the Android side, remembers it, and opens the agreements.
class PrivacyMgr : public TSingleton<PrivacyMgr> {
public:
    /// The actions run on the main thread.
    void Init(const Action& onAgree, const Action& onDisagree);
    // `packageName` only locates the listener interface. The helper class is found under the
    // application's own identifier. The shorter overload passes the configured bundle ID.
    void Init(const Action& onAgree, const Action& onDisagree, const std::string& packageName);

    /// Sends `OnPrivacyAccept` at once when the player has agreed before, or when there is no dialog to show.
    void ShowPrivacy();

    void JumpToUserAgreement() { JumpTo(PrivacyDefine::METHOD_JUMP_2_USER_AGREEMENT); }
    void JumpToPrivacyPolicy() { JumpTo(PrivacyDefine::METHOD_JUMP_2_PRIVACY_POLICY); }
    void JumpToTopUpAgreement() { JumpTo(PrivacyDefine::METHOD_JUMP_2_TOP_UP_AGREEMENT); }
    void JumpToServiceAgreement() { JumpTo(PrivacyDefine::METHOD_JUMP_2_SERVICE_AGREEMENT); }

private:
    // Calls the named method, which takes no arguments, on the privacy object, or does nothing
    // while there is none.
    void JumpTo(const char* method);

    // `m_Privacy` comes from `m_Helper`, and both are empty when no helper could be created.
    // `m_Adapter` is the listener, held here and replaced by each `Init`.
    AndroidObject m_Helper, m_Privacy, m_Adapter;
};

} // namespace Brask
