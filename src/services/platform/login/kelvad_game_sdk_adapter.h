#pragma once

#include "framework/runtime/core/mono_singleton.h"
#include "services/platform/bridges/kelvad_game_sdk.h"

namespace Brask {

struct UserInfo {
    std::string userID, userName, userExt, userToken;
};

/// An entry of a leaderboard.
struct UserInfoBase {
    int gameSocre = -1, rank = 0;
    std::string userID, userName;
};

/// The game's side of the game-login SDK: it knows who is signed in, and answers each request through one callback,
/// on the main thread.
class KelvadGameSdkAdapter : public TMonoSingleton<KelvadGameSdkAdapter> {
public:
    using Callback = Delegate<void(bool)>;

    void Init(bool bind);
    void Login(Callback loginEvent);
    void Logout(Callback logoutEvent);
    void ExitGame(Callback exitAction);
    /// Without a record it submits a new role that bears the user's name.
    void SubmitUserInfo(const std::optional<Json>& record = std::nullopt);

    // Empty while nobody is signed in.
    const std::string& getUserID() const { return m_LoginUserInfo.userID; }
    const std::string& getUserName() const { return m_LoginUserInfo.userName; }
    const std::string& getUserToken() const { return m_LoginUserInfo.userToken; }
    const std::string& getUserExt() const { return m_LoginUserInfo.userExt; }

    Callback OnLoginEvent, OnExchangeEvent, OnLogOutEvent, OnExitEvent;

private:
    void OnLogin(const Object* sender, const KelvadGameSdk::LoginEventArgs& e);
    void OnExchange(const Object* sender, const KelvadGameSdk::ExchangeEventArgs& e);
    void OnLogout();
    void OnExit(const Object* sender, const KelvadGameSdk::ExitEventArgs& e);
    void Remember(const std::optional<KelvadGameSdk::LoginResult>& result);
    Json DefaultRole() const;

    UserInfo m_LoginUserInfo;
    bool m_IsInit = false;
};

} // namespace Brask
