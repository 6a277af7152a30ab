/*
 * Forwards events to two Java statistics classes, without any list to filter them. Each adapter
 * starts its SDK with a key from its configuration record and the distribution channel, and later
 * calls go to the same Java class by name. `Track` serves the plain events of both, and
 * `Parameters` builds the Java maps for the app statistics.
 */
#include "services/platform/analytics/adapters/stats_adapters.h"

#include "base/text.h"
#include "engine/bridge/android.h"
#include "services/platform/analytics/adapters/event_filter.h"
#include "services/platform/analytics/data_analysis_config.h"
#include "services/platform/bridges/ga_sdk.h"
#include "services/platform/startup/distribution_channel.h"

namespace Brask {
namespace {

AndroidObject AppStats() {
    return Android::Class("com.moxhaven.sdk.AppStats");
}

AndroidObject GameStats() {
    return Android::Class("com.moxhaven.sdk.GameStats");
}

// Picks between two forms of the Java method, so an event whose label has no text is sent without
// a label argument instead of with an empty one.
void Track(const AndroidObject& sdk, const std::string& eventID, const Arg& label) {
    const std::string text = label.ToString();
    text.empty() ? sdk.Call("trackEvent", eventID) : sdk.Call("trackEvent", eventID, text);
}

// Accepts either kind of map. A null one gives an empty Java map, so the calls below always pass a
// map. Gathering into a `ValueMap` keeps numbers as numbers, where a `TextMap` would turn them
// into text.
AndroidObject Parameters(const auto* dic) {
    return JavaValues::ToJavaHashMap(WithEntries(ValueMap(), dic));
}

} // namespace

bool AppStatsAdapter::DoAdapterInit(const SDKConfig&, const SDKAdapterConfig* adapterConfig) {
    const auto& record = dynamic_cast<const AppStatsConfig&>(Require(adapterConfig));
    AppStats().Call("startSession", record.appId, DistributionChannel());
    AppStats().Call("setReportExceptions", true);
    return true;
}

void AppStatsAdapter::CustomEvent(Id eventID, const Arg& label) {
    Track(AppStats(), eventID, label);
}

void AppStatsAdapter::CustomValueEvent(Id eventID, float value, const Arg& label, TextMap* dic) {
    // The label has a fixed place in this form, so it is passed even when it has no text.
    AppStats().Call("trackEvent", eventID, label.ToString(), Parameters(dic), value);
}

void AppStatsAdapter::CustomValueEvent(Id eventID, float value, const Arg& label, ValueMap* dic) {
    AppStats().Call("trackEvent", eventID, label.ToString(), Parameters(dic), value);
}

void AppStatsAdapter::CustomEventDic(Id eventID, const TextMap* dic) {
    // There is no label to pass, so the word "label" itself fills that place in the call.
    AppStats().Call("trackEvent", eventID, "label", Parameters(dic));
}

void AppStatsAdapter::CustomEventDic(Id eventID, const ValueMap* dic) {
    AppStats().Call("trackEvent", eventID, "label", Parameters(dic));
}

bool GameStatsAdapter::DoAdapterInit(const SDKConfig&, const SDKAdapterConfig* adapterConfig) {
    const auto& record = dynamic_cast<const GameStatsConfig&>(Require(adapterConfig));
    // Trimmed, so that spaces around the configured key don't become part of it. The record's
    // other keys aren't used here.
    GameStats().Call("start", Trim(record.androidAppKey), DistributionChannel());
    return true;
}

void GameStatsAdapter::LevelBegin(Id levelID) {
    GameStats().Call("startLevel", levelID);
}

void GameStatsAdapter::LevelComplate(Id levelID) {
    GameStats().Call("finishLevel", levelID);
}

// The call has no place for the reason, so it is dropped.
void GameStatsAdapter::LevelFailed(Id levelID, const std::string&) {
    GameStats().Call("failLevel", levelID);
}

void GameStatsAdapter::CustomEvent(Id eventID, const Arg& label) {
    Track(GameStats(), eventID, label);
}

void GameStatsAdapter::Pay(double cash, double coin) {
    // The source is sent as its number, between the two amounts, and is the same for every
    // payment.
    GameStats().Call("pay", cash, static_cast<int>(GameAnalyticsSdk::PaySource::Paypal), coin);
}

void GameStatsAdapter::SetUserLevel(int level) {
    GameStats().Call("setUserLevel", level);
}

} // namespace Brask
