/*
 * Plays a push service that delivers no notifications. It remembers the receiver's name and
 * whether push is stopped; operations with a sequence number are acknowledged by a message to that
 * receiver, and the remaining calls are accepted without effect. "init" has to come first, since
 * it names the receiver.
 */
#include "base/format.h"
#include "device/platform/platform_sdks.h"
#include "device/stand_in.h"

namespace Device {
namespace {

struct PushState {
    String receiver;
    bool isStopped = false;
};

/// Operations that are numbered by the caller, and answered with success under that number.
template <class... Arguments>
void Acknowledge(const AndroidObject& sdk, const std::shared_ptr<PushState>& state,
                 std::initializer_list<const char*> methods, const char* callback) {
    for (const char* method : methods) {
        // Arguments is what follows the sequence number, and its values are ignored. "setAlias"
        // with sequence 7 sends {"code":0,"sequence":7} to "OnPushAliasOperateResult", by which
        // the game matches the answer to its request. The receiver is read at the call, so a later
        // "init" redirects the answers.
        sdk.On(method, [state, callback](int sequence, const Arguments&...) {
            Android::SendMessage(state->receiver, callback, Concat(R"({"code":0,"sequence":)", sequence, "}"));
        });
    }
}

} // namespace

void InstallPush() {
    const auto state = std::make_shared<PushState>();
    const AndroidObject sdk = Android::Define("com.moxhaven.sdk.Push");
    // Stopping and resuming change only what "isPushStopped" says; "getConnectionState" stays
    // false throughout. "filterValidTags" finds every tag valid and gives the list back.
    sdk.On("init", [state](const String& receiver) { state->receiver = receiver; })
        .On("stopPush", [state] { state->isStopped = true; })
        .On("resumePush", [state] { state->isStopped = false; })
        .On("isPushStopped", [state] { return state->isStopped; })
        .On("getRegistrationId", [] { return ""; })
        .On("getConnectionState", [] { return false; })
        .On("filterValidTags", [](const AndroidArray& tags) { return tags; });

    // Empty brackets mean that the methods take the sequence number alone. Tags, aliases and
    // mobile numbers each report to their own callback.
    Acknowledge<>(sdk, state, {"cleanTags", "getAllTags"}, "OnPushTagOperateResult");
    Acknowledge<AndroidArray>(sdk, state, {"setTags", "addTags", "deleteTags"}, "OnPushTagOperateResult");
    Acknowledge<String>(sdk, state, {"checkTagBindState"}, "OnPushTagOperateResult");
    Acknowledge<>(sdk, state, {"deleteAlias", "getAlias"}, "OnPushAliasOperateResult");
    Acknowledge<String>(sdk, state, {"setAlias"}, "OnPushAliasOperateResult");
    Acknowledge<String>(sdk, state, {"setMobileNumber"}, "OnMobileNumberOperatorResult");

    Accept<>(sdk, {"requestPermission", "initCrashHandler", "stopCrashHandler", "setBasicPushNotificationBuilder",
                   "clearLocalNotifications", "clearAllNotifications"});
    Accept<bool>(sdk, {"setDebugMode", "setPowerSaveMode"});
    Accept<int>(sdk, {"setLatestNotificationNumber", "removeLocalNotification", "clearNotificationById"});
    Accept<String>(sdk, {"setChannel", "reportNotificationOpened"});
    Accept<String, int, int>(sdk, {"setPushTime"});
    Accept<int, int, int, int>(sdk, {"setSilenceTime"});
    // Local notifications are not kept, so the methods above that clear or remove them have
    // nothing to undo.
    Accept<int, String, String, int, int, String>(sdk, {"addLocalNotification"});
    Accept<int, String, String, int, int, int, int, int, int, int, String>(sdk, {"addLocalNotificationByDate"});
}

} // namespace Device
