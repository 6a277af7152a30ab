#pragma once

#include "base/date_time.h"
#include "base/ordered_map.h"
#include "framework/runtime/core/mono_singleton.h"

#include <optional>

namespace Brask {

struct LocalNotifyHolder {
    std::string title, msg;
    DateTime dTime;
    bool isRepeat = false;
    TimeSpan timespan;
    std::string icon;
};

/// How a notification looks and sounds.
struct NotificationStyle {
    Color bgColor = Color::FromBytes(255, 68, 68);
    bool sound = true, vibrate = true, lights = true;
    std::string bigIcon, soundName, channel;
};

/// Works out when a local notification is due, and prepares it. Nothing is handed to the system: none is ever shown.
class NotificationMgr : public TMonoSingleton<NotificationMgr> {
public:
    using Text = const std::string&;

    struct Prepared {
        TimeSpan delay;
        std::optional<TimeSpan> repeatInterval;
        std::string title, message;
        NotificationStyle style;
        /// The button whose tap is for `OnAction`.
        std::string actionIdentifier = "foreground", actionTitle = "In Foreground";
    };

    void Init();

    /// At that hour today. A moment that has passed moves on by a day.
    void SendNotification(Text title, Text message, int hour, bool isRepeatDay, int64_t repeatInteralMinute);
    void SendNotification(Text title, Text message, DateTime dateTime, bool isRepeatDay, int64_t repeatMinute);
    void SendNotification(TimeSpan delay, Text title, Text message, const NotificationStyle& style);
    void SendRepeatingNotification(TimeSpan delay, TimeSpan timeout, Text title, Text message,
                                   const NotificationStyle& style);
    const std::optional<Prepared>& lastPrepared() const { return m_LastPrepared; }

    /// Only caches the notification, unless one with that title and text is cached already.
    void SendNotification(Text title, Text text, DateTime date, bool isrepeat, TimeSpan span, Text smallIcon);
    void ReopenNotification();
    const OrderedMap<std::string, LocalNotifyHolder>& cachedNotifies() const { return m_DictCachedNotifies; }

    // With nothing scheduled, there is nothing to take back and no channel to need.
    void CleanNotification() {}
    void RegisterNoticationChannel() {}

    void OnAction(Text identifier);

private:
    void WhenPaused(bool paused) override;

    OrderedMap<std::string, LocalNotifyHolder> m_DictCachedNotifies;
    std::optional<Prepared> m_LastPrepared;
};

} // namespace Brask
