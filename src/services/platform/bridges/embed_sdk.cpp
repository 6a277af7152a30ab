/*
 * Gives each EmbedSDKClient either a client that calls the Java class by method name or, without
 * Android, one that inherits the empty operations. Init keeps the application object, which Tell
 * then passes first in every report, so Init has to run before any operation that goes through
 * Tell. The two event lists do not use that object.
 */
#include "services/platform/bridges/embed_sdk.h"

#include "base/text.h"
#include "engine/bridge/android.h"

namespace Brask::EmbedSDK {
namespace {

constexpr const char* EmbedMgrClassName = "kelvad.studio.embed.EmbedSDK";

// A null map becomes a null Java object, while an empty map becomes an empty HashMap, so the SDK
// receives two different things.
AndroidObject DictToMap(const TextMap* map) {
    return map ? JavaValues::ToJavaHashMap(*map) : AndroidObject();
}

class EmbedSDKDummyClient final : public IEmbedSDKClient {};

class EmbedSDKAndroidClient final : public IEmbedSDKClient {
public:
    void Init(const EmbedSDKConfig& config) override {
        // Stored before the check on the instance, because the reports go to the class and need it
        // even when getInstance gave nothing.
        mContext = Android::CurrentActivity().Call<AndroidObject>("getApplication");
        if (!mEmbedMgrInstance) return;
        // Each switch returns the object that the next call is made on. The call to init ends the
        // chain, so all switches are set by then; the three false ones do not depend on `config`.
        mEmbedMgrInstance.Call<AndroidObject>("enableDebugMode", config.isDebugMode)
            .Call<AndroidObject>("enableAttribution", config.enableAttribution)
            .Call<AndroidObject>("enableGameAnalytics", false)
            .Call<AndroidObject>("enableSocialAnalytics", false)
            .Call<AndroidObject>("enableCloudAnalytics", false)
            .Call("init", mContext);
    }

    // The names travel as one text: "a" and "b" arrive as "a,b". A name that holds a comma could
    // not be told from two names.
    void SetWhitelist(const TextList& evtNames) override { mEmbedMgrClass.Call("setWhitelist", Join(evtNames, ",")); }
    void SetBlacklist(const TextList& evtNames) override { mEmbedMgrClass.Call("setBlacklist", Join(evtNames, ",")); }
    void SetUserProperty(Text key, Text value) override { Tell("setUserProperty", key, value); }
    void SetUserAppId(Text userAppId) override { Tell("setUserAppId", userAppId); }
    void ReportSignUpSuccess(Text type) override { Tell("reportSignUpSuccess", type); }
    void ReportSignUpFailed(Text type, Text description) override { Tell("reportSignUpFailed", type, description); }
    void ReportLogInSuccess(Text type) override { Tell("reportLogInSuccess", type); }
    void ReportLogInFailed(Text type, Text description) override { Tell("reportLogInFailed", type, description); }
    void ReportLogOutSuccess(Text) override { Tell("reportLogOutSuccess"); }
    void ReportLogOutFailed(Text description) override { Tell("reportLogOutFailed", description); }
    void ReportUserADReward(Text itemId, Text itemType, Text description, Text value) override {
        Tell("reportUserADReward", itemId, itemType, description, value);
    }
    void ReportCustomEvent(Text eventName, const TextMap* eventValues) override {
        Tell("reportCustomEvent", eventName, DictToMap(eventValues));
    }
    void SetEventProperty(Text key, Text value) override { Tell("setEventProperty", key, value); }
    void RemoveEventProperty(Text key) override { Tell("removeEventProperty", key); }

private:
    // SetUserProperty("k", "v") thus becomes setUserProperty(mContext, "k", "v") on the class, not
    // on the instance.
    void Tell(const char* method, const auto&... arguments) const {
        mEmbedMgrClass.Call(method, mContext, arguments...);
    }

    const AndroidObject mEmbedMgrClass = Android::Class(EmbedMgrClassName);
    // Must stay declared below mEmbedMgrClass, since members are initialised in that order and
    // this one calls the other.
    const AndroidObject mEmbedMgrInstance = mEmbedMgrClass.Call<AndroidObject>("getInstance");
    AndroidObject mContext;
};

std::unique_ptr<IEmbedSDKClient> GetEmbedSDKClient() {
    if (Android::IsPresent()) return std::make_unique<EmbedSDKAndroidClient>();
    return std::make_unique<EmbedSDKDummyClient>();
}

} // namespace

EmbedSDKClient::EmbedSDKClient() : mClient(GetEmbedSDKClient()) {}

} // namespace Brask::EmbedSDK
