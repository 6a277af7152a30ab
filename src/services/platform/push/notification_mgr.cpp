/*
 * Turns a wanted moment into a delay and keeps the result in memory. The overloads of
 * SendNotification differ by arguments: those with an hour or a date end in m_LastPrepared, which
 * holds just the latest one, while the one with a span and an icon writes to m_DictCachedNotifies
 * instead. The two stores do not feed each other.
 */
#include "services/platform/push/notification_mgr.h"

#include "base/console.h"
#include "base/wall_clock.h"
#include "framework/runtime/core/log.h"
#include "services/platform/analytics/data_analysis_mgr.h"

namespace Brask {

void NotificationMgr::Init() {
    Log::i("NotificationMgr init");
}

void NotificationMgr::SendNotification(Text title, Text message, int hour, bool isRepeatDay,
                                       int64_t repeatInteralMinute) {
    // Counts from midnight, so 9 means 09:00 today.
    SendNotification(title, message, WallClock::Today().AddHours(hour), isRepeatDay, repeatInteralMinute);
}

void NotificationMgr::SendNotification(Text title, Text message, DateTime dateTime, bool isRepeatDay,
                                       int64_t repeatMinute) {
    const DateTime now = WallClock::Now();
    // For 09:00 at 10:30 the moment has passed, so it becomes 09:00 tomorrow and the delay is 22.5
    // hours. A moment equal to now stays, with a delay of zero.
    const TimeSpan delay = (dateTime < now ? dateTime.AddDays(1) : dateTime) - now;
    // Without the flag, repeatMinute is ignored.
    if (isRepeatDay) {
        SendRepeatingNotification(delay, TimeSpan::FromMinutes(static_cast<double>(repeatMinute)), title, message, {});
    } else {
        SendNotification(delay, title, message, {});
    }
}

void NotificationMgr::SendNotification(TimeSpan delay, Text title, Text message, const NotificationStyle& style) {
    // The empty interval marks a notification that does not repeat.
    m_LastPrepared = {delay, std::nullopt, title, message, style};
}

void NotificationMgr::SendRepeatingNotification(TimeSpan delay, TimeSpan timeout, Text title, Text message,
                                                const NotificationStyle& style) {
    m_LastPrepared = {delay, timeout, title, message, style};
}

void NotificationMgr::SendNotification(Text title, Text text, DateTime date, bool isrepeat, TimeSpan span,
                                       Text smallIcon) {
    // The first entry wins: a later call with the same title and text but another date changes
    // nothing.
    if (!m_DictCachedNotifies.Contains(title + text))
        m_DictCachedNotifies.Add(title + text, {title, text, date, isrepeat, span, smallIcon});
}

void NotificationMgr::ReopenNotification() {
    for (const LocalNotifyHolder& held : m_DictCachedNotifies.Values())
        SendNotification(held.title, held.msg, held.dTime, held.isRepeat, held.timespan, held.icon);
}

void NotificationMgr::OnAction(Text) {
    DataAnalysisMgr::S().CustomEvent("Notification_Action");
    Console::Info("Notification OnAction");
}

void NotificationMgr::WhenPaused(bool paused) {
    if (!paused) Console::Info("NotificationMgr pause back");
}

} // namespace Brask
