/*
 * Connects the push SDK to the game's event system. Init registers a receiver under this node's
 * name and then starts the SDK with that same name; from then on each callback becomes a
 * PushEventID event that carries the callback's text. Stopping and resuming follow the same enable
 * flag in the configuration.
 */
#include "services/platform/push/push_mgr.h"

#include "base/console.h"
#include "framework/runtime/core/log.h"
#include "framework/runtime/events/event_system.h"
#include "services/platform/startup/sdk_config.h"

namespace Brask {
namespace {

AndroidObject NewReceiver() {
    // The names on the left are those the receiver answers to, and some differ from the event:
    // "OnPushTagOperateResult" is sent as OnPushTagOperateResultGet, 888888891.
    constexpr std::pair<const char*, PushEventID> CALLBACKS[] = {
        {"OnReceiveMessage", PushEventID::OnReceiveMessage},
        {"OnReceiveNotification", PushEventID::OnReceiveNotification},
        {"OnOpenNotification", PushEventID::OnOpenNotification},
        {"OnPushTagOperateResult", PushEventID::OnPushTagOperateResultGet},
        {"OnPushAliasOperateResult", PushEventID::OnPushAliasOperateResultGet},
        {"OnMobileNumberOperatorResult", PushEventID::OnMobileNumberOperatorResultGet},
    };
    AndroidObject receiver = AndroidObject::Implement("PushMgr");
    // The event is captured by value because the handlers outlive this local table.
    for (const auto& callback : CALLBACKS)
        receiver.On(callback.first,
                    [event = callback.second](const std::string& text) { EventSystem::S().Send(event, text); });
    return receiver;
}

} // namespace

void PushMgr::Init() {
    const PushConfig& config = SDKConfig::S().pushConfig;
    if (!config.isEnable) return;
    Log::i("Init[PushMgr]");
    // The receiver has to be in place before "init", or an early callback would find nobody
    // listening.
    Android::SetMessageReceiver(node().name(), NewReceiver());
    SetDebugMode(config.isDebugMode);
    Sdk().Call("init", node().name());
    const std::string registrationId = GetRegistrationId();
    if (config.isDebugMode) Log::e("Push registration id: " + registrationId);
}

void PushMgr::StopPush() {
    if (SDKConfig::S().pushConfig.isEnable) Sdk().Call("stopPush");
}

void PushMgr::ResumePush() {
    // The flag is tested first, so a disabled SDK is not even asked for its state.
    if (SDKConfig::S().pushConfig.isEnable && IsPushStopped()) Sdk().Call("resumePush");
}

TextList PushMgr::FilterValidTags(const TextList& tags) {
    TextList valid;
    for (const AndroidValue& tag : Sdk().Call<AndroidArray>("filterValidTags", tags))
        valid.push_back(tag.As<std::string>());
    return valid;
}

void PushMgr::WhenPaused(bool paused) {
    if (!paused) Console::Info("PushMgr pause back");
}

} // namespace Brask
