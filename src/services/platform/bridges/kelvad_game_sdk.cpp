/*
 * Connects the game to the login SDK in both directions. Calls go from KelvadGameSDK to the shared
 * client and on to Java by method name. Answers come back through two callback objects, which
 * raise the client's events, and the relays set up in the constructor raise them again on
 * KelvadGameSDK. Without Android the client does nothing and raises no event, so a caller must not
 * wait for an answer.
 */
#include "services/platform/bridges/kelvad_game_sdk.h"

#include "base/console.h"
#include "engine/bridge/android.h"

namespace Brask::KelvadGameSdk {
namespace {

// Turns a null Java result into an empty optional, so a handler has to check LoginResult before it
// reads the user from it.
std::optional<LoginResult> ResultOf(const AndroidObject& result) {
    return result ? std::optional(LoginResult(result)) : std::nullopt;
}

class DummyKelvadGameSdkClient final : public TSingleton<DummyKelvadGameSdkClient>, public IKelvadGameSdkClient {};

class KelvadGameSdkClient final : public TSingleton<KelvadGameSdkClient>, public IKelvadGameSdkClient {
public:
    void Init(bool binded) override { m_Sdk.Call("init", m_Context, binded); }
    // Returns no result: the outcome arrives later as OnLogIn, with the SDK's code passed on
    // unchanged. The same callback object serves every login.
    void Login() override { m_Sdk.Call("login", mLoginCallback); }
    void Logout() override { m_Sdk.Call("logout"); }
    void SubmitUserInfo(const Json& role) override {
        m_Sdk.Call("submitUserInfo", KelvadGameSdkUtil::AndroidJavaJsonObject(role));
    }
    void ExitGame() override { m_Sdk.Call("exitGame", mExitCallback); }

private:
    // The handlers capture `this`, so the client must live as long as the SDK may call back. They
    // run on the SDK's thread; a handler that touches the game should be added with
    // ListenOnMainThread.
    AndroidObject LoginCallback() {
        return AndroidObject::Implement("com.kelvad.game.sdk.core.callback.LoginCallback")
            .On("onLogin",
                [this](int code, const AndroidObject& result) {
                    Console::Info("OnLogIn, code: " + std::to_string(code));
                    OnLogIn(this, {code, ResultOf(result)});
                })
            .On("onExchange",
                [this](bool success, const AndroidObject& result) {
                    OnExchange(this, {success, ResultOf(result)});
                })
            .On("onLogout", [this] { OnLogout(this, {}); });
    }

    AndroidObject ExitCallback() {
        return AndroidObject::Implement("com.kelvad.game.sdk.core.callback.ExitCallback")
            .On("onExit", [this](int type) { OnExit(this, {type}); });
    }

    const AndroidObject m_Sdk =
        Android::Class("com.kelvad.game.sdk.core.KelvadGameSdk").Call<AndroidObject>("getInstance");
    const AndroidObject m_Context = Android::CurrentActivity();
    // Built once with the client and kept as members, so that Login and ExitGame can hand over the
    // same objects each time.
    const AndroidObject mLoginCallback = LoginCallback(), mExitCallback = ExitCallback();
};

IKelvadGameSdkClient& GetKelvadGameSdkClient() {
    if (Android::IsPresent()) return KelvadGameSdkClient::S();
    return DummyKelvadGameSdkClient::S();
}

} // namespace

KelvadGameSDK::KelvadGameSDK() : mClient(GetKelvadGameSdkClient()) {
    // Handlers on this object see it as the sender, not the client behind it. An exit with type 1,
    // say, is raised by the client and then here with the same record.
    Relay(mClient.OnLogIn, this, OnLogIn);
    Relay(mClient.OnExchange, this, OnExchange);
    Relay(mClient.OnLogout, this, OnLogout);
    Relay(mClient.OnExit, this, OnExit);
}

} // namespace Brask::KelvadGameSdk
