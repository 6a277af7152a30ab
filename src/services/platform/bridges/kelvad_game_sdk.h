#pragma once

// The bridge to the publisher's game-login SDK.
//
// Every bridge in this folder has the same layers. The rest of the game calls an API class, which forwards to a client.
// The client's interface does nothing, and so serves where there is no Android; the Android client makes each operation
// one call by name. Events are raised on the thread on which the SDK calls back.

#include "framework/runtime/core/singleton.h"
#include "services/platform/bridges/bridge_event.h"
#include "services/platform/bridges/java_values.h"

namespace Brask::KelvadGameSdk {

namespace KelvadGameSdkUtil = JavaValues;

/// Who has signed in. Without the SDK's result object every answer is empty.
class LoginResult {
public:
    explicit LoginResult(AndroidObject result) : mLoginResult(std::move(result)) {}

    std::string GetUserId() const { return Ask("getUserId"); }
    std::string GetUserName() const { return Ask("getUserName"); }
    std::string GetToken() const { return Ask("getToken"); }
    std::string GetExtension() const { return Ask("getExtension"); }
    std::string GetDescription() const { return Ask("getDesc"); }

private:
    std::string Ask(const char* method) const { return mLoginResult ? mLoginResult.Call<std::string>(method) : ""; }

    AndroidObject mLoginResult;
};

struct LoginEventArgs {
    static constexpr int LOGIN_SUCCESS = 0, LOGIN_FAILED = -1, LOGIN_CANCEL = -2;

    int Code;
    std::optional<KelvadGameSdk::LoginResult> LoginResult;
};

struct ExchangeEventArgs {
    bool Success;
    std::optional<KelvadGameSdk::LoginResult> LoginResult;
};

struct ExitEventArgs {
    /// The SDK has asked the player itself, or leaves that to the game.
    static constexpr int EXIT_TYPE_CHANNEL = 0, EXIT_TYPE_GAME = 1;

    int Type;
};

/// The keys and values of the role record that `SubmitUserInfo` takes.
namespace SubmitInfo {
inline constexpr const char* SUBMIT_TYPE = "sub_type";
inline constexpr const char* SUBMIT_TYPE_USER_CREATE = "createRole";
inline constexpr const char* SUBMIT_TYPE_LEVEL_UP = "levelUp";
inline constexpr const char* SUBMIT_TYPE_LOGIN_GAME = "enterServer";
inline constexpr const char* SUBMIT_TYPE_EXIT_GAME = "exitServer";
inline constexpr const char* GAME_ROLE_ID = "role_id";
inline constexpr const char* GAME_ROLE_NAME = "role_name";
inline constexpr const char* GAME_PROFESSION_ID = "profession_id";
inline constexpr const char* GAME_PROFESSION = "profession";
inline constexpr const char* GAME_GENDER = "gender";
inline constexpr const char* GANDER_TYPE_MALE = "male";
inline constexpr const char* GANDER_TYPE_FEMALE = "female";
inline constexpr const char* GANDER_TYPE_OTHER = "other";
inline constexpr const char* GAME_POWER = "power";
inline constexpr const char* GAME_VIP = "vip";
inline constexpr const char* GAME_GRADE = "grade";
inline constexpr const char* GAME_SERVICE_ID = "service_id";
inline constexpr const char* GAME_SERVICE_NAME = "service_id_name";
inline constexpr const char* GAME_SOCIATY = "game_sociaty";
inline constexpr const char* GAME_SOCIATY_ID = "game_sociaty_id";
} // namespace SubmitInfo

struct LoginEvents {
    SenderEvent<LoginEventArgs> OnLogIn;
    SenderEvent<ExchangeEventArgs> OnExchange;
    SenderEvent<> OnLogout;
    SenderEvent<ExitEventArgs> OnExit;
};

class IKelvadGameSdkClient : public LoginEvents {
public:
    virtual ~IKelvadGameSdkClient() = default;

    virtual void Init(bool /*binded*/) {}
    virtual void Login() {}
    virtual void Logout() {}
    virtual void SubmitUserInfo(const Json& /*role*/) {}
    virtual void ExitGame() {}
};

class KelvadGameSDK : public TSingleton<KelvadGameSDK>, public LoginEvents {
public:
    static KelvadGameSDK& Instance() { return S(); }
    KelvadGameSDK();

    void Init(bool binded) { mClient.Init(binded); }
    void Login() { mClient.Login(); }
    void Logout() { mClient.Logout(); }
    void SubmitUserInfo(const Json& role) { mClient.SubmitUserInfo(role); }
    void ExitGame() { mClient.ExitGame(); }

private:
    IKelvadGameSdkClient& mClient;
};

} // namespace Brask::KelvadGameSdk
