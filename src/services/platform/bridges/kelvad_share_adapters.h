#pragma once

// The names of the publisher's login-and-share SDK, and the two proxies that turn its callbacks into events.

#include "engine/bridge/android_object.h"
#include "services/platform/bridges/bridge_event.h"

namespace Brask {

namespace KelvadShareDefine {
inline constexpr const char* OrrinHelperClaseeName = "com.kelvad.orrin.OrrinHelper";
inline constexpr const char* OrrinLoginCallbackInteface = "com.kelvad.orrin.callback.LoginCallback";
inline constexpr const char* OrrinShareCallbackInteface = "com.kelvad.orrin.callback.ShareCallback";
inline constexpr const char* OrrinShareTypeEnum = "com.kelvad.orrin.core.ShareType";
inline constexpr const char* OrrinLoginTypeEnum = "com.kelvad.orrin.core.LoginType";
} // namespace KelvadShareDefine

struct SocialLoginEvents {
    BridgeEvent<const std::string&> OnLoginSuccess, OnLoginCancle, OnLoginFailed;
};

struct ShareEvents {
    SenderEvent<> OnShareSuccess, OnShareCancle, OnShareFailed;
};

/// It must outlive the SDK's hold on its proxy.
struct KelvadLoginAndroidAdapter : SocialLoginEvents {
    const AndroidObject proxy = AndroidObject::Implement(KelvadShareDefine::OrrinLoginCallbackInteface)
                                    .On("loginSuccess", [this](const std::string& text) { OnLoginSuccess(text); })
                                    .On("loginCancel", [this](const std::string& text) { OnLoginCancle(text); })
                                    .On("loginFailed", [this](const std::string& text) { OnLoginFailed(text); });
};

/// It must outlive the SDK's hold on its proxy.
struct KelvadShareAndroidAdapter : Object, ShareEvents {
    const AndroidObject proxy = AndroidObject::Implement(KelvadShareDefine::OrrinShareCallbackInteface)
                                    .On("shareSuccess", [this] { OnShareSuccess(this, {}); })
                                    .On("shareCancel", [this] { OnShareCancle(this, {}); })
                                    .On("shareFailed", [this] { OnShareFailed(this, {}); });
};

} // namespace Brask
