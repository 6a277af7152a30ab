/*
 * Forwards statistics to the Java SDK through one shared client, or drops them where there is no
 * Android. Init starts the SDK and adds a scene component, which from then on reports pauses,
 * resumes and the quit through the same client. Most operations pass straight through as one Java
 * call. The free functions Event and RegisterPreProperties first put their data into the form that
 * is sent, and then use the client too, so calling the client directly skips that step.
 */
#include "services/platform/bridges/ga_sdk.h"

#include "base/console.h"
#include "engine/bridge/android.h"
#include "engine/scene/node.h"
#include "framework/runtime/core/singleton.h"

namespace Brask::GameAnalyticsSdk {
namespace {

using namespace GASdkUtil;

// Holds no client itself but asks for the shared one at each call, so it needs no set-up after it
// has been added to a node.
class AndroidLifeCycleCallBack : public Component {
    void WhenPaused(bool paused) override {
        paused ? GASdk::Client().OnPause() : GASdk::Client().OnResume();
        Console::Info(paused ? "gasdk: OnPause" : "gasdk: OnResume");
    }
    void WhenQuitting() override { GASdk::Client().OnKillProcess(); }
};

class DummyGASdkClient final : public TSingleton<DummyGASdkClient>, public IGASdkClient {};

class GASdkClient final : public TSingleton<GASdkClient>, public IGASdkClient {
public:
    // The order follows Android's own start-up, where attachBaseContext comes before onCreate. The
    // first takes the activity as its context, the second the application object.
    void ApplicaitonInit() override {
        const auto application = m_Context.Call<AndroidObject>("getApplication");
        m_ApplicationClass.Call("attachBaseContext", m_Context);
        m_ApplicationClass.Call("onCreate", application);
    }
    void Init() override {
        m_Sdk.Call("init", m_Context);
        // The component does not exist yet, so the first resume is reported by hand, after init.
        OnResume();
        // A second Init would add another component, and each pause would then be reported twice.
        Node::Create("AndroidLifeCycleCallBack")->AddComponent<AndroidLifeCycleCallBack>();
    }
    void OnPause() override { m_Sdk.Call("onPause"); }
    void OnResume() override { m_Sdk.Call("onResume"); }
    void OnKillProcess() override { m_Sdk.Call("onKillProcess", m_Context); }

    void ProfileSignIn(Text userId, Text name) override { m_Sdk.Call("onProfileSignIn", userId, name); }
    void ProfileSignIn(Text userId, Text name, Text provider) override {
        m_Sdk.Call("onProfileSignIn", userId, name, provider);
    }
    void ProfileSignOff() override { m_Sdk.Call("onProfileSignOut"); }
    void PageBegin(Text pageName) override { m_Sdk.Call("onPageStart", pageName); }
    void PageEnd(Text pageName) override { m_Sdk.Call("onPageEnd", pageName); }

    void Event(Text eventId) override { m_Sdk.Call("onEvent", m_Context, eventId); }
    void Event(Text eventId, Text label) override { m_Sdk.Call("onEvent", m_Context, eventId, label); }
    void Event(Text eventId, const TextMap& attributes) override {
        m_Sdk.Call("onEvent", m_Context, eventId, ToJavaHashMap(attributes));
    }
    // Values keep their type here, unlike in the text map of Event. An entry whose value cannot be
    // boxed is left out, but a null value throws before anything is sent.
    void EventObject(Text eventId, const ValueMap& attributes) override {
        m_Sdk.Call("onEventObject", m_Context, eventId, ToJavaHashMap(attributes));
    }
    void SetFirstLaunchEvent(const TextList& eventIds) override {
        m_Sdk.Call("setFirstLaunchEvent", m_Context, ToJavaList(eventIds));
    }

    void RegisterPreProperties(const Json& properties) override {
        m_Sdk.Call("registerPreProperties", m_Context, AndroidJavaJsonObject(properties));
    }
    void UnregisterPreProperty(Text propertyName) override {
        m_Sdk.Call("unregisterPreProperty", m_Context, propertyName);
    }
    // Asks the class rather than the instance. Nothing comes back when the SDK's answer is blank
    // or a JSON null; an empty object is still a value.
    std::optional<Json> GetPreProperties() override {
        return jsonObjectFromJava(m_SdkClass.Call<AndroidObject>("getPreProperties", m_Context));
    }
    void ClearPreProperties() override { m_Sdk.Call("clearPreProperties", m_Context); }

    void SetUserLevel(int level) override { m_Sdk.Call("setPlayerLevel", level); }
    void StartLevel(Text level) override { m_Sdk.Call("startLevel", level); }
    void FinishLevel(Text level) override { m_Sdk.Call("finishLevel", level); }
    void FailLevel(Text level) override { m_Sdk.Call("failLevel", level, ""); }

    // The Java method takes the coins before the source: Pay(6.0, 2, 60.0) calls pay(6.0, 60.0,
    // 2). Swapping them back would change the argument types by which the Java overload is chosen.
    void Pay(double cash, int source, double coin) override { m_Sdk.Call("pay", cash, coin, source); }
    void Pay(double cash, PaySource source, Text item, int amount, double price) override {
        m_Sdk.Call("pay", cash, item, amount, price, static_cast<int>(source));
    }
    void Buy(Text item, int amount, double price) override { m_Sdk.Call("buy", item, amount, price); }
    void Use(Text item, int amount, double price) override { m_Sdk.Call("use", item, amount, price); }
    void Bonus(double coin, BonusSource source) override { m_Sdk.Call("bonus", coin, static_cast<int>(source)); }
    void Bonus(Text item, int amount, double price, BonusSource source) override {
        m_Sdk.Call("bonus", item, amount, price, static_cast<int>(source));
    }

private:
    const AndroidObject m_SdkClass = Android::Class("com.varnic.statisticscore.StatisticsSDK");
    // Depends on m_SdkClass, so it has to stay below it. All four objects are fetched once, when
    // the client is constructed, and the same activity serves every later call.
    const AndroidObject m_Sdk = m_SdkClass.Call<AndroidObject>("getInstance");
    const AndroidObject m_Context = Android::CurrentActivity();
    const AndroidObject m_ApplicationClass = Android::Class("com.varnic.statisticscore.StatisticsApplication");
};

} // namespace

// The Android client may be touched only after this check, because its members look up Java
// classes while it is constructed.
IGASdkClient& GASdk::Client() {
    if (Android::IsPresent()) return GASdkClient::S();
    return DummyGASdkClient::S();
}

void GASdk::Event(Text eventId, TextMap* attributes, int value) {
    TextMap copy = attributes ? *attributes : TextMap();
    // With a null `attributes` the copy is empty and cannot hold the key, so the pointer is not
    // followed. For value 5, a caller's map that holds the key with "1" ends up with "5", while a
    // map without the key stays as it was and only the copy gets the count.
    TextMap& counted = copy.Contains(COUNT_KEY) ? *attributes : copy;
    counted[COUNT_KEY] = std::to_string(value);
    // Only AndroidError stops here; any other exception reaches the caller.
    try {
        Client().Event(eventId, counted);
    } catch (const AndroidError&) {
        // A lost statistic is not worth a log line.
    }
}

// For example, {"a": true, "b": [1], "c": "x"} is registered as {"a": 1, "c": "x"}, and an error
// is logged for "b". A null value is neither object nor array, so it is kept. If nothing is left,
// an empty object is still registered.
void GASdk::RegisterPreProperties(const Json& properties) {
    Json flat = Json::Object();
    for (const auto& [name, value] : properties.AsObject()) {
        if (value.IsObject() || value.IsArray()) {
            Console::Error("不支持加入Object/Array类型,此kv对被丢弃");
        } else {
            flat.Set(name, value.IsBool() ? Json(value.AsBool() ? 1 : 0) : value);
        }
    }
    Client().RegisterPreProperties(flat);
}

} // namespace Brask::GameAnalyticsSdk
