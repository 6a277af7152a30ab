/*
 * Passes requests to the login SDK and turns its events into stored user data and a yes-or-no
 * callback. A request first stores its callback and then calls the SDK, whose answer arrives as an
 * event on the main thread. The handlers update the user before they run the callback, so a
 * callback can read the current user through the getters.
 */
#include "services/platform/login/kelvad_game_sdk_adapter.h"

#include "engine/host/application.h"
#include "framework/runtime/core/log.h"
#include "services/platform/bridges/main_thread.h"
#include "services/platform/startup/sdk_mgr.h"

namespace Brask {

using namespace KelvadGameSdk;

void KelvadGameSdkAdapter::Init(bool bind) {
    KelvadGameSDK& sdk = KelvadGameSDK::Instance();
    sdk.Init(bind);
    // `std::exchange` returns the old flag, so only the first call gets past this line. The SDK is
    // initialised on each call, but a second set of listeners would run each callback twice.
    if (std::exchange(m_IsInit, true)) return;
    ListenOnMainThread(sdk.OnLogIn, {this, &KelvadGameSdkAdapter::OnLogin});
    ListenOnMainThread(sdk.OnExchange, {this, &KelvadGameSdkAdapter::OnExchange});
    ListenOnMainThread(sdk.OnLogout, {this, &KelvadGameSdkAdapter::OnLogout});
    ListenOnMainThread(sdk.OnExit, {this, &KelvadGameSdkAdapter::OnExit});
}

void KelvadGameSdkAdapter::Login(Callback loginEvent) {
    // Stored before the SDK is called, so that even an immediate answer finds it. A second login
    // request replaces the callback of the first.
    OnLoginEvent = std::move(loginEvent);
    KelvadGameSDK::Instance().Login();
}

void KelvadGameSdkAdapter::Logout(Callback logoutEvent) {
    OnLogOutEvent = std::move(logoutEvent);
    KelvadGameSDK::Instance().Logout();
}

void KelvadGameSdkAdapter::ExitGame(Callback exitAction) {
    OnExitEvent = std::move(exitAction);
    KelvadGameSDK::Instance().ExitGame();
}

void KelvadGameSdkAdapter::SubmitUserInfo(const std::optional<Json>& record) {
    KelvadGameSDK::Instance().SubmitUserInfo(record ? *record : DefaultRole());
}

// The name is read when the role is built, so it is empty if nobody is signed in.
Json KelvadGameSdkAdapter::DefaultRole() const {
    using namespace SubmitInfo;
    // The game has no professions, servers or guilds.
    return Json::Object{{SUBMIT_TYPE, SUBMIT_TYPE_USER_CREATE},
                        {GAME_ROLE_ID, 1},
                        {GAME_ROLE_NAME, getUserName()},
                        {GAME_PROFESSION_ID, 0},
                        {GAME_PROFESSION, ""},
                        {GAME_GENDER, GANDER_TYPE_OTHER},
                        {GAME_POWER, 0},
                        {GAME_VIP, 0},
                        {GAME_GRADE, 1},
                        {GAME_SERVICE_ID, 0},
                        {GAME_SERVICE_NAME, ""},
                        {GAME_SOCIATY, ""},
                        {GAME_SOCIATY_ID, 0}};
}

void KelvadGameSdkAdapter::OnLogin(const Object*, const LoginEventArgs& e) {
    Log::i(Concat("logevent code ", e.Code, "result ", e.LoginResult ? e.LoginResult->GetDescription() : ""));
    const bool success = e.Code == LoginEventArgs::LOGIN_SUCCESS;
    if (success) Remember(e.LoginResult);
    OnLoginEvent(success);
}

// A failed exchange leaves the current user in place. No method here sets `OnExchangeEvent`;
// whoever wants the answer assigns it directly.
void KelvadGameSdkAdapter::OnExchange(const Object*, const ExchangeEventArgs& e) {
    if (e.Success) Remember(e.LoginResult);
    OnExchangeEvent(e.Success);
}

void KelvadGameSdkAdapter::Remember(const std::optional<LoginResult>& result) {
    // Without a result the earlier user stays. The values are matched by position to id, name,
    // extension and token; all are strings, so a swapped pair would still compile.
    if (result)
        m_LoginUserInfo = {result->GetUserId(), result->GetUserName(), result->GetExtension(), result->GetToken()};
}

void KelvadGameSdkAdapter::OnLogout() {
    // Cleared first, so the callback already sees empty user fields.
    m_LoginUserInfo = {};
    OnLogOutEvent(true);
}

void KelvadGameSdkAdapter::OnExit(const Object*, const ExitEventArgs& e) {
    if (e.Type == ExitEventArgs::EXIT_TYPE_CHANNEL) {
        // Runs before the quit, while the game is still up.
        OnExitEvent(true);
        Application::Quit();
    } else {
        LetBackKeyQuit();
        SubmitUserInfo();
    }
}

} // namespace Brask
