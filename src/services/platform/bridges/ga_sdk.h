#pragma once

// The bridge to the publisher's statistics SDK: starts and pauses, pages, events, levels and payments.

#include "services/platform/bridges/java_values.h"

namespace Brask::GameAnalyticsSdk {

namespace GASdkUtil = JavaValues;
using Text = const std::string&;

// clang-format off
enum class PaySource {
    AppStore = 1, 支付宝, 网银, 财付通, 移动, 联通, 电信, Paypal, Source9, Source10,
    Source11, Source12, Source13, Source14, Source15, Source16, Source17, Source18, Source19, Source20,
    Source21, Source22, Source23, Source24, Source25, Source26, Source27, Source28, Source29, Source30,
};
enum class BonusSource { 玩家赠送 = 1, Source2, Source3, Source4, Source5, Source6, Source7, Source8, Source9, Source10 };
// clang-format on

class IGASdkClient {
public:
    virtual ~IGASdkClient() = default;

    virtual void ApplicaitonInit() {}
    /// From here on the SDK hears of every pause, resume and quit.
    virtual void Init() {}
    virtual void OnPause() {}
    virtual void OnResume() {}
    virtual void OnKillProcess() {}
    /// The Android SDK has no such switch.
    virtual void SetLogEnabled(bool) {}

    virtual void ProfileSignIn(Text /*userId*/, Text /*name*/) {}
    virtual void ProfileSignIn(Text /*userId*/, Text /*name*/, Text /*provider*/) {}
    virtual void ProfileSignOff() {}
    virtual void PageBegin(Text /*pageName*/) {}
    virtual void PageEnd(Text /*pageName*/) {}

    virtual void Event(Text /*eventId*/) {}
    virtual void Event(Text /*eventId*/, Text /*label*/) {}
    virtual void Event(Text /*eventId*/, const TextMap& /*attributes*/) {}
    virtual void EventObject(Text /*eventId*/, const ValueMap& /*attributes*/) {}
    virtual void SetFirstLaunchEvent(const TextList& /*eventIds*/) {}

    virtual void RegisterPreProperties(const Json& /*properties*/) {}
    virtual void UnregisterPreProperty(Text /*propertyName*/) {}
    virtual std::optional<Json> GetPreProperties() { return std::nullopt; }
    virtual void ClearPreProperties() {}

    virtual void SetUserLevel(int /*level*/) {}
    virtual void StartLevel(Text /*level*/) {}
    virtual void FinishLevel(Text /*level*/) {}
    virtual void FailLevel(Text /*level*/) {}

    void Pay(double cash, PaySource source, double coin) { Pay(cash, static_cast<int>(source), coin); }
    virtual void Pay(double /*cash*/, int /*source*/, double /*coin*/) {}
    virtual void Pay(double /*cash*/, PaySource, Text /*item*/, int /*amount*/, double /*price*/) {}
    virtual void Buy(Text /*item*/, int /*amount*/, double /*price*/) {}
    virtual void Use(Text /*item*/, int /*amount*/, double /*price*/) {}
    virtual void Bonus(double /*coin*/, BonusSource) {}
    virtual void Bonus(Text /*item*/, int /*amount*/, double /*price*/, BonusSource) {}
};

namespace GASdk {

/// The attribute that carries an event's count.
inline constexpr const char* COUNT_KEY = "__ct__";

/// The one shared client, for every operation but the two below.
IGASdkClient& Client();

/// An event with a count; failures are dropped. A count that `attributes` already holds is overwritten there.
void Event(Text eventId, TextMap* attributes, int value);
/// Registers a copy without the objects and arrays, and with booleans as 1 and 0.
void RegisterPreProperties(const Json& properties);

} // namespace GASdk
} // namespace Brask::GameAnalyticsSdk
