/*
 * Answers login, logout, exit and sharing with success, as one fixed local player. Two SDKs are
 * covered, and both keep the game's callbacks in shared pointers held by the method lambdas. A
 * callback has to be handed over first, since logout, the second SDK's login and the share methods
 * stay silent without one.
 */
#include "device/platform/platform_sdks.h"
#include "device/stand_in.h"

namespace Device {
namespace {

using Listener = std::shared_ptr<AndroidObject>;

AndroidObject LocalPlayer() {
    return AndroidObject::Implement("com.kelvad.game.sdk.core.LoginResult")
        .On("getUserId", [] { return "local"; })
        .On("getUserName", [] { return "Player"; })
        .On("getToken", [] { return "local-token"; })
        .On("getExtension", [] { return "{}"; })
        .On("getDesc", [] { return "signed in on this machine"; });
}

void InstallGameLogin() {
    constexpr int LOGIN_SUCCESS = 0, EXIT_TYPE_GAME = 1;
    const auto signedIn = std::make_shared<AndroidObject>();
    const AndroidObject sdk = DefineInstance("com.kelvad.game.sdk.core.KelvadGameSdk");
    // The callback is kept as well as answered, because "logout" is given none and reports to the
    // one from the latest login.
    sdk.On("login", [=](const AndroidObject& callback) {
        *signedIn = callback;
        Answer(callback, "onLogin", int{LOGIN_SUCCESS}, LocalPlayer());
    });
    sdk.On("logout", [signedIn] {
        if (*signedIn) Answer(*signedIn, "onLogout");
    });
    // Answer takes its arguments by reference, which would require capturing the constant.
    // int{...} makes a temporary from its value, so the empty capture list is enough.
    sdk.On("exitGame", [](const AndroidObject& callback) { Answer(callback, "onExit", int{EXIT_TYPE_GAME}); });
    Accept<AndroidObject, bool>(sdk, {"init"});
    Accept<AndroidObject>(sdk, {"submitUserInfo"});
}

// Define is called anew for each member and adds to the same class. The lambda keeps only the
// pointer, so members must be literals.
void DefineEnum(const String& className, std::initializer_list<const char*> members) {
    for (const char* member : members)
        Android::Define(className).Set(member,
                                       AndroidObject::Implement(className).On("toString", [member] { return member; }));
}

// Content is what follows the target and the place: Share<int> makes a method taking (object, int,
// int). The listener is looked at when a share is made, so it may be registered after this runs.
template <class... Content>
void Share(const AndroidObject& sdk, const Listener& listener, std::initializer_list<const char*> methods) {
    for (const char* method : methods) {
        sdk.On(method, [listener](const AndroidObject& /*target*/, int /*place*/, const Content&...) {
            if (*listener) Answer(*listener, "shareSuccess");
        });
    }
}

void InstallLoginAndShare() {
    DefineEnum("com.kelvad.orrin.core.ShareType", {"WeChat", "QQ", "Weibo"});
    DefineEnum("com.kelvad.orrin.core.LoginType", {"Wechat", "QQ", "Mobile", "Vistor"});

    const Listener onLogin = std::make_shared<AndroidObject>(), onShare = std::make_shared<AndroidObject>();
    const AndroidObject sdk = Android::Define("com.kelvad.orrin.OrrinHelper");
    sdk.On("setLoginCallback", [onLogin](const AndroidObject& callback) { *onLogin = callback; })
        .On("registerShareCallback", [onShare](const AndroidObject& callback) { *onShare = callback; })
        .On("getDefaultIconRes", [](const String& /*name*/) { return 0; })
        .On("login", [onLogin](const AndroidObject& /*type*/) {
            if (*onLogin) Answer(*onLogin, "loginSuccess", String("local"));
        });
    Accept<AndroidObject>(sdk, {"init"});
    Share<String>(sdk, onShare, {"shareImageByPath", "shareText"});
    Share<int>(sdk, onShare, {"shareImageResId"});
    Share<String, String, String, int>(sdk, onShare, {"shareWebpage"});
    Share<String, String, String, String>(sdk, onShare, {"shareMusic", "shareVideo"});
}

} // namespace

void InstallAccounts() {
    InstallGameLogin();
    InstallLoginAndShare();
}

} // namespace Device
