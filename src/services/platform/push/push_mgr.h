/*
 * Offers the push SDK's Java methods as C++ methods that pass their arguments on unchanged through
 * Sdk(). Some answer directly with a return value; those with a `sequence` return nothing, and
 * their answer arrives later as an event. Only Init, StopPush and ResumePush look at the enable
 * flag, so callers of the others must know that push is in use. Init comes first, since it
 * registers the receiver on which the events depend.
 */
#pragma once

#include "engine/bridge/android.h"
#include "framework/runtime/core/mono_singleton.h"
#include "services/platform/bridges/java_values.h"

namespace Brask {

// Each carries one text: a message or notification as JSON, or an operation's result.
NAMED_ENUM(PushEventID, OnReceiveMessage = 888888888, OnReceiveNotification, OnOpenNotification,
           OnPushTagOperateResultGet, OnPushAliasOperateResultGet, OnMobileNumberOperatorResultGet)

/// Starts the push SDK, passes the game's settings on to it, and turns its callbacks into `PushEventID` events.
class PushMgr : public TMonoSingleton<PushMgr> {
public:
    using Text = const std::string&;

    // These three do nothing while the push record is disabled.
    void Init();
    // Sends the call whatever the current state, whereas ResumePush first asks whether push is
    // stopped.
    void StopPush();
    void ResumePush();

    // Init calls this before "init", so the mode already holds while the SDK starts.
    void SetDebugMode(bool enable) { Sdk().Call("setDebugMode", enable); }
    std::string GetRegistrationId() { return Sdk().Call<std::string>("getRegistrationId"); }
    bool IsPushStopped() { return Sdk().Call<bool>("isPushStopped"); }
    bool GetConnectionState() { return Sdk().Call<bool>("getConnectionState"); }

    // An operation with a `sequence` is answered by an event that names it.
    void SetTags(int sequence, const TextList& tags) { Sdk().Call("setTags", sequence, tags); }
    // The caller chooses `sequence`. Two operations under way at once need different numbers, say
    // 1 and 2, or their answers cannot be told apart.
    void AddTags(int sequence, const TextList& tags) { Sdk().Call("addTags", sequence, tags); }
    void DeleteTags(int sequence, const TextList& tags) { Sdk().Call("deleteTags", sequence, tags); }
    void CleanTags(int sequence) { Sdk().Call("cleanTags", sequence); }
    // Despite the name nothing is returned here: the tags come with the event.
    void GetAllTags(int sequence) { Sdk().Call("getAllTags", sequence); }
    void CheckTagBindState(int sequence, Text tag) { Sdk().Call("checkTagBindState", sequence, tag); }
    void SetAlias(int sequence, Text alias) { Sdk().Call("setAlias", sequence, alias); }
    void DeleteAlias(int sequence) { Sdk().Call("deleteAlias", sequence); }
    void GetAlias(int sequence) { Sdk().Call("getAlias", sequence); }
    // The Java method is plain "setMobileNumber"; the suffix exists only on this side.
    void SetMobileNumberAndroid(int sequence, Text mobileNumber) {
        Sdk().Call("setMobileNumber", sequence, mobileNumber);
    }
    // Answered directly and without a `sequence`, so the result can go straight into SetTags or
    // AddTags.
    TextList FilterValidTags(const TextList& tags);

    void SetChannel(Text channel) { Sdk().Call("setChannel", channel); }
    void SetPowerSaveMode(bool enable) { Sdk().Call("setPowerSaveMode", enable); }
    void SetPushTime(Text days, int startHour, int endHour) { Sdk().Call("setPushTime", days, startHour, endHour); }
    // Two pairs, each an hour and then its minute. No range is checked on this side.
    void SetSilenceTime(int startHour, int startMinute, int endHour, int endMinute) {
        Sdk().Call("setSilenceTime", startHour, startMinute, endHour, endMinute);
    }
    void RequestPermission() { Sdk().Call("requestPermission"); }
    void InitCrashHandler() { Sdk().Call("initCrashHandler"); }
    void StopCrashHandler() { Sdk().Call("stopCrashHandler"); }

    void ReportNotificationOpened(Text msgId) { Sdk().Call("reportNotificationOpened", msgId); }
    void SetLatestNotificationNumber(int num) { Sdk().Call("setLatestNotificationNumber", num); }
    void SetBasicPushNotificationBuilder() { Sdk().Call("setBasicPushNotificationBuilder"); }
    /// The game has no notification layout of its own.
    void SetCustomPushNotificationBuilder() {}
    // `content` comes before `title`. Both are texts, so swapping them would still compile.
    void AddLocalNotification(int builderId, Text content, Text title, int nId, int broadcastTime, Text extrasStr) {
        Sdk().Call("addLocalNotification", builderId, content, title, nId, broadcastTime, extrasStr);
    }
    // Seven whole numbers in a row, from `nId` to `second`, so the compiler cannot notice a wrong
    // order. The month is passed as given, without a shift.
    void AddLocalNotificationByDate(int builderId, Text content, Text title, int nId, int year, int month, int day,
                                    int hour, int minute, int second, Text extrasStr) {
        Sdk().Call("addLocalNotificationByDate", builderId, content, title, nId, year, month, day, hour, minute, second,
                   extrasStr);
    }
    void RemoveLocalNotification(int notificationId) { Sdk().Call("removeLocalNotification", notificationId); }
    void ClearLocalNotifications() { Sdk().Call("clearLocalNotifications"); }
    void ClearAllNotifications() { Sdk().Call("clearAllNotifications"); }
    void ClearNotificationById(int notificationId) { Sdk().Call("clearNotificationById", notificationId); }

private:
    // Looked up anew for each call, so no Java reference is held between calls.
    static AndroidObject Sdk() { return Android::Class("com.moxhaven.sdk.Push"); }
    void WhenPaused(bool paused) override;
};

} // namespace Brask
