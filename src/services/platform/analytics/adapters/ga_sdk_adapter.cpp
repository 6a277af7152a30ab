/*
 * Passes levels, payments, user levels and filtered events to the statistics bridge. Each custom
 * event goes through `Admit` first, which applies the lists inherited from `ListedEventsAdapter`
 * unless the configuration switches them off. Levels, payments and the user level skip that check.
 */
#include "services/platform/analytics/adapters/ga_sdk_adapter.h"

#include "base/numbers.h"
#include "framework/runtime/core/log.h"
#include "services/platform/analytics/data_analysis_config.h"
#include "services/platform/bridges/ga_sdk.h"
#include "services/platform/startup/distribution_channel.h"

namespace Brask {

using namespace GameAnalyticsSdk;

bool GASdkAdapter::DoAdapterInit(const SDKConfig&, const SDKAdapterConfig* adapterConfig) {
    m_IsCloseListCtrl = dynamic_cast<const GASdkConfig&>(Require(adapterConfig)).closeCtrlList;
    GASdk::Client().ApplicaitonInit();
    GASdk::Client().Init();
    return true;
}

bool GASdkAdapter::Admit(Id eventID) const {
    // With the list control closed, even an event on the ignore list passes.
    if (!m_IsCloseListCtrl && !IsListed(eventID)) return false;
    Log::i("gasdk_" + eventID);
    return true;
}

void GASdkAdapter::LevelBegin(Id levelID) {
    GASdk::Client().StartLevel(levelID);
}

void GASdkAdapter::LevelComplate(Id levelID) {
    GASdk::Client().FinishLevel(levelID);
}

void GASdkAdapter::LevelFailed(Id levelID, const std::string&) {
    GASdk::Client().FailLevel(levelID);
}

void GASdkAdapter::CustomEvent(Id eventID, const Arg& label) {
    if (!Admit(eventID)) return;
    const std::string channel = DistributionChannel();
    // Plain events go out on these two channels only. The check follows `Admit`, so on another
    // channel the event is logged but not sent.
    if (channel != "toutiao" && channel != "bytedance") return;
    // A label without text is replaced by a placeholder pair, so the attributes are never an empty
    // map.
    GASdk::Client().EventObject(eventID,
                                label.ToString().empty() ? ValueMap{{"null", "null"}} : ValueMap{{"label", label}});
}

void GASdkAdapter::CustomValueEvent(Id eventID, float value, const Arg&, TextMap* dic) {
    // The bridge takes a whole number here, so 2.9 is sent as 2. The label isn't sent.
    if (Admit(eventID)) GASdk::Event(eventID, dic, TruncateToInt(value));
}

void GASdkAdapter::CustomValueEvent(Id eventID, float value, const Arg&, ValueMap* dic) {
    if (!Admit(eventID)) return;
    ValueMap fresh;
    // The value is written into the caller's map when there is one, so adapters that are called
    // later see the added count. The local map only stands in for a null one.
    ValueMap& attributes = dic ? *dic : fresh;
    attributes[GASdk::COUNT_KEY] = value;
    GASdk::Client().EventObject(eventID, attributes);
}

void GASdkAdapter::CustomEventDic(Id eventID, const TextMap* dic) {
    // The map is required here, unlike in `CustomValueEvent`, but only for an event that was
    // admitted.
    if (Admit(eventID)) GASdk::Client().Event(eventID, Require(dic));
}

void GASdkAdapter::CustomEventDic(Id eventID, const ValueMap* dic) {
    if (Admit(eventID)) GASdk::Client().EventObject(eventID, Require(dic));
}

void GASdkAdapter::Pay(double cash, double coin) {
    GASdk::Client().Pay(cash, PaySource::Paypal, coin);
}

void GASdkAdapter::SetUserLevel(int level) {
    GASdk::Client().SetUserLevel(level);
}

} // namespace Brask
