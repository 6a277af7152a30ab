/*
 * Drives the Java attribution SDK and handles what it sends back. `Start` gives the SDK the node
 * name of `AttributionInstance`, and `OnSingletonInit` registers a receiver with one handler per
 * message under that same name. Conversion data then goes through `OnConversionData` to
 * `RecordStatus`, which compares it with the status in the preferences and reports to the
 * analytics hub.
 */
#include "services/platform/analytics/adapters/attribution_sdk.h"

#include "base/text.h"
#include "engine/bridge/android.h"
#include "engine/host/application.h"
#include "engine/host/preferences.h"
#include "framework/runtime/android/android_extensions.h"
#include "framework/runtime/core/log.h"
#include "services/platform/analytics/data_analysis_mgr.h"
#include "services/platform/social/store_links.h"

namespace Brask {
namespace {

AndroidObject Sdk() {
    return Android::Class("com.moxhaven.sdk.Attribution");
}

void LogThroughSdk(const std::string& line) {
    Sdk().Call("log", line);
}

// The stored status is written once and not replaced. With "organic" stored, an incoming
// "non-organic" is logged and reported as "attribution_changed", but "organic" stays, so the same
// answer is reported again the next time it comes.
void RecordStatus(const std::string& status) {
    const std::string stored = Preferences::GetString(ATTRIBUTION_STATUS_KEY);
    if (stored.empty()) {
        Preferences::SetString(ATTRIBUTION_STATUS_KEY, status);
        DataAnalysisMgr::S().CustomEvent("attribution_first", status);
    } else if (stored != status) {
        Log::e("The attribution status has changed from {0} to {1}", stored, status);
        DataAnalysisMgr::S().CustomEvent("attribution_changed", status);
    }
}

void OnConversionData(const std::string& text) {
    LogThroughSdk(text);
    try {
        // Empty text becomes a null `Json` instead of going to the parser, and is then skipped
        // without an error, as is any data that isn't an object.
        const Json data = text.empty() ? Json() : Json::Parse(text);
        const Json* status = data.IsObject() ? data.Find("af_status") : nullptr;
        // Trimmed and lowercased, so " Organic " and "organic" don't count as a change of status.
        if (status) RecordStatus(ToLower(Trim(status->AsString())));
    } catch (const std::exception& error) {
        Log::e("Unreadable conversion data: {0}", error.what());
    }
}

} // namespace

void AttributionSdk::Start(const std::string& devKey, bool isDebugMode) {
    const AndroidObject sdk = Sdk();
    // The SDK addresses its answers to this name, so it has to match the one that
    // `OnSingletonInit` registers.
    const std::string& receiver = AttributionInstance::S().node().name();
    if (isDebugMode) sdk.Call("setDebugLog", true);
    for (const char* method : {"setCollectImei", "setCollectOaid", "setCollectAndroidId"}) sdk.Call(method, true);
    sdk.Call("setMinTimeBetweenSessions", 2);
    sdk.Call("init", devKey, Application::IDENTIFIER, receiver);
    sdk.Call("getConversionData", receiver);
    sdk.Call("startTracking");
}

void AttributionSdk::SendEvent(const std::string& name, const TextMap& values) {
    Sdk().Call("sendEvent", name, JavaValues::ToJavaHashMap(values));
}

void AttributionSdk::SetCustomerUserId(const std::string& userId) {
    Sdk().Call("setCustomerUserId", userId);
}

bool AttributionInstance::IsNonOrganicUser() {
    return CustomExtensions::IsAfNonOrganic();
}

void AttributionInstance::OnSingletonInit() {
    const AndroidObject receiver = AndroidObject::Implement("AttributionInstance");
    receiver.On("onConversionDataSuccess", &OnConversionData);
    receiver.On("onOpenStoreLinkGenerated", &OpenWebOrStore);
    for (const char* method : {"onConversionDataFail", "onAppOpenAttribution", "onAppOpenAttributionFailure"})
        receiver.On(method, &LogThroughSdk);
    for (const char* unused :
         {"onInviteLinkGenerated", "onInviteLinkFailure", "onReceiptValidated", "onReceiptFailure"})
        receiver.On(unused, [](const std::string&) {});
    // Comes last, when the receiver already has all its handlers.
    Android::SetMessageReceiver(node().name(), receiver);
}

} // namespace Brask
