/*
 * Takes in the game's statistics calls and drops them. Methods without an answer are declared by
 * signature, so a name with several overloads turns up in several groups. A few do answer, because
 * the caller goes on with the result: conversion data, stored properties, the embedded SDK's
 * builder and the probe's report status. Only that status is remembered between calls.
 */
#include "device/platform/platform_sdks.h"
#include "device/stand_in.h"

namespace Device {
namespace {

using Context = AndroidObject;
using Map = AndroidObject;

void InstallAttribution() {
    const AndroidObject sdk = Android::Define("com.moxhaven.sdk.Attribution");
    Accept<>(sdk, {"startTracking"});
    Accept<bool>(sdk, {"setDebugLog", "setCollectImei", "setCollectOaid", "setCollectAndroidId"});
    Accept<int>(sdk, {"setMinTimeBetweenSessions"});
    Accept<String>(sdk, {"setCustomerUserId", "log"});
    Accept<String, String, String>(sdk, {"init"});
    Accept<String, Map>(sdk, {"sendEvent"});
    // The answer is a message to the receiver named by the caller, not a call on a listener, and
    // its JSON describes an organic install.
    sdk.On("getConversionData", [](const String& receiver) {
        Android::SendMessage(receiver, "onConversionDataSuccess", R"({"af_status":"Organic"})");
    });
}

void InstallSmallStatistics() {
    const AndroidObject app = Android::Define("com.moxhaven.sdk.AppStats");
    Accept<bool>(app, {"setReportExceptions"});
    // "trackEvent" has four argument lists here, growing from one string to two strings, a map and
    // a float. A call has to match one of them.
    Accept<String>(app, {"trackEvent"});
    Accept<String, String>(app, {"startSession", "trackEvent"});
    Accept<String, String, Map>(app, {"trackEvent"});
    Accept<String, String, Map, float>(app, {"trackEvent"});

    const AndroidObject game = Android::Define("com.moxhaven.sdk.GameStats");
    Accept<int>(game, {"setUserLevel"});
    Accept<String>(game, {"trackEvent", "startLevel", "finishLevel", "failLevel"});
    Accept<String, String>(game, {"start", "trackEvent"});
    Accept<double, int, double>(game, {"pay"});
}

void InstallStatistics() {
    // These are static methods, so they go on the class itself. The calls below go on the instance
    // that "getInstance" answers.
    Accept<Context>(Android::Define("com.varnic.statisticscore.StatisticsApplication"),
                    {"attachBaseContext", "onCreate"});

    const AndroidObject sdk = DefineInstance("com.varnic.statisticscore.StatisticsSDK");
    Accept<>(sdk, {"onPause", "onResume", "onProfileSignOut"});
    Accept<int>(sdk, {"setPlayerLevel"});
    Accept<String>(sdk, {"onPageStart", "onPageEnd", "startLevel", "finishLevel"});
    Accept<String, String>(sdk, {"onProfileSignIn", "failLevel"});
    Accept<String, String, String>(sdk, {"onProfileSignIn"});
    Accept<Context>(sdk, {"init", "onKillProcess", "clearPreProperties"});
    Accept<Context, AndroidObject>(sdk, {"setFirstLaunchEvent", "registerPreProperties"});
    Accept<Context, String>(sdk, {"onEvent", "unregisterPreProperty"});
    Accept<Context, String, String>(sdk, {"onEvent"});
    Accept<Context, String, Map>(sdk, {"onEvent", "onEventObject"});
    // "pay" and "bonus" each have a short form of numbers alone and a longer one with a string in
    // it.
    Accept<double, double, int>(sdk, {"pay"});
    Accept<double, String, int, double, int>(sdk, {"pay"});
    Accept<String, int, double>(sdk, {"buy", "use"});
    Accept<double, int>(sdk, {"bonus"});
    Accept<String, int, double, int>(sdk, {"bonus"});
    // Defined on the class and not on the instance, so it is called statically. Each call makes a
    // new, empty JSON object, since "registerPreProperties" keeps nothing; the JSON class has to
    // be installed by the time of the call.
    Android::Define(sdk.className()).On("getPreProperties", [](const Context&) {
        return Android::New("org.json.JSONObject");
    });
}

constexpr const char* EMBEDDED_SDK = "kelvad.studio.embed.EmbedSDK";

/// Each switch answers an object to go on with.
AndroidObject NewEmbeddedBuilder() {
    const AndroidObject builder = AndroidObject::Implement(EMBEDDED_SDK);
    // The lambda calls NewEmbeddedBuilder only when a switch is used, so building one builder
    // doesn't recurse. The values of the switches are dropped: "getInstance", "enableDebugMode"
    // and "enableAttribution" in a chain make three equal builders, and "init" works on the last
    // as it would on the first.
    for (const char* service : {"enableDebugMode", "enableAttribution", "enableGameAnalytics", "enableSocialAnalytics",
                                "enableCloudAnalytics"})
        builder.On(service, [](bool) { return NewEmbeddedBuilder(); });
    Accept<Context>(builder, {"init"});
    return builder;
}

void InstallEmbeddedAnalytics() {
    // "getInstance" makes a new builder at each call, while the reporting methods below are static
    // ones of the class.
    const AndroidObject sdk = Android::Define(EMBEDDED_SDK).On("getInstance", NewEmbeddedBuilder);
    Accept<String>(sdk, {"setWhitelist", "setBlacklist"});
    Accept<Context>(sdk, {"reportLogOutSuccess"});
    Accept<Context, String>(sdk, {"setUserAppId", "reportSignUpSuccess", "reportLogInSuccess", "reportLogOutFailed",
                                  "removeEventProperty"});
    Accept<Context, String, String>(sdk,
                                    {"setUserProperty", "reportSignUpFailed", "reportLogInFailed", "setEventProperty"});
    Accept<Context, String, String, String, String>(sdk, {"reportUserADReward"});
    Accept<Context, String, Map>(sdk, {"reportCustomEvent"});
}

void InstallAdProbe() {
    // Shared by the getter and the setter. Reporting counts as on until the game turns it off.
    const auto isReporting = std::make_shared<bool>(true);
    const AndroidObject probe = DefineInstance("com.pellumo.probe.ProbeManager");
    Accept<Context>(probe, {"init"});
    probe.On("getReportStatus", [isReporting] { return *isReporting; });
    probe.On("setReportStatus", [isReporting](bool status) { *isReporting = status; });
}

/// The mediation SDK's records of an ad, as far as the probe fills them in.
void InstallTrackerRecords() {
    for (const char* record : {"TrackerInfo", "AdUnitInfo", "AdContentInfo"}) {
        const AndroidObject object = AndroidObject::Implement(String("com.kelvad.mediation.tracker.") + record);
        Accept<int>(object, {"setAdMode", "setAdType", "setNetworkId"});
        Accept<float>(object, {"setECPM"});
        Accept<AndroidObject>(object, {"setAdContentInfo"});
        Accept<String>(object, {"setAdUnitId", "setAdUnitName", "setNetworkAdUnitId", "setAdvertiser", "setBody",
                                "setCallToAction", "setClickUrl", "setIconUrl", "setImageUrl", "setPkgName", "setPrice",
                                "setRating", "setStore", "setSubTitle", "setTitle", "setVideoUrl"});
        // Every construction hands out the same object, which works because its setters keep
        // nothing. A setter that stored a value would need a new object for each construction, or
        // the records would overwrite one another.
        Android::Define(object.className()).On(Android::CONSTRUCTOR, [object] { return object; });
    }
}

void InstallReporters() {
    const AndroidObject crashes = Android::Define("com.moxhaven.sdk.CrashReporter");
    Accept<bool>(crashes, {"setDebugMode"});
    Accept<String>(crashes, {"start"});

    const AndroidObject conversions = Android::Define("com.kelvad.conversion.ConversionAction");
    Accept<String>(conversions, {"LogAction"});
    // The same method with an object after the text, as a second overload.
    Accept<String, AndroidObject>(conversions, {"LogAction"});
    Accept<String>(Android::Define("com.moxhaven.sdk.ConversionLog"), {"LogEvent"});
}

} // namespace

// Each installer defines classes that the others don't touch, so their order is free.
void InstallAnalytics() {
    InstallAttribution();
    InstallSmallStatistics();
    InstallStatistics();
    InstallEmbeddedAnalytics();
    InstallAdProbe();
    InstallTrackerRecords();
    InstallReporters();
}

} // namespace Device
