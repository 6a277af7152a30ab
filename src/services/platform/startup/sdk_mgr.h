#pragma once

#include "framework/runtime/core/mono_singleton.h"
#include "framework/runtime/events/event_system.h"

namespace Brask {

/// Starts the SDKs in their fixed order: after the player's consent, and after the first answer about permissions.
/// The game itself waits for the consent alone.
class SDKMgr : public TMonoSingleton<SDKMgr> {
public:
    void Init();
    /// `privacyAccept` runs once the player has agreed: inside this call when that was in an earlier run.
    void CheckPrivacy(OnEvent privacyAccept);
    void RequestRealNameSys(const std::string& url, const std::string& appName);

    void SetNotificationState(bool open);
    /// Applies the stored state again.
    void CheckNotificationState();

private:
    void WhenFocused(bool focused) override;
    void OnPrivacyAccept();
    void InitSDKAfterRequestPermission();

    bool m_PermissionChecked = false;
};

/// From now on a second press of the back key leaves the game.
void LetBackKeyQuit();

} // namespace Brask
