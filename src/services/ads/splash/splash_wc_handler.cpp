/*
 * Fetches a configuration text by its key and starts the splash SDK with it, then passes the
 * creation and destruction of splash activities on to that SDK. Clicks on the splash go to
 * analytics. Both answers to the fetch end in a request for the splash ad, but only a successful
 * one sets the SDK up and registers the callbacks.
 */
#include "services/ads/splash/splash_wc_handler.h"

#include "base/text.h"
#include "engine/bridge/android.h"
#include "framework/runtime/remote/remote_conf.h"
#include "services/ads/ads_mgr.h"
#include "services/ads/mediation/mediation_sdk.h"
#include "services/platform/analytics/data_analysis_mgr.h"
#include "services/platform/startup/sdk_config.h"

namespace Brask {
namespace {

AndroidObject OnSplashClickedWrapper() {
    return AndroidObject::Implement("com.kelvad.splash.OnSplashClickedListener").On("onClicked", [] {
        DataAnalysisMgr::S().CustomEvent("splash_wc_click");
    });
}

/// Whether it is one of the engine's splash activities; if so, logs what has happened to it.
bool NoteIfSplash(const AndroidObject& activity, const char* happening) {
    const auto name = activity.Call<std::string>("getLocalClassName");
    // Android shortens the local class name only when the class lies in the app's own package, so
    // the name may carry a package prefix. Searching within it matches either form.
    const bool isSplash = Contains(name, "PortraitSplashActivity") || Contains(name, "LandscapeSplashActivity");
    if (isSplash) Log::i(happening + name);
    return isSplash;
}

AndroidObject ActivityLifecycleCallbackWrapper(const AndroidObject& sdk) {
    // The SDK handle is captured by value, because the callbacks run long after this function has
    // returned.
    const auto onCreated = [sdk](const AndroidObject& activity, const AndroidObject& /*savedState*/) {
        // The callbacks hear of every activity in the application, so those that are not splash
        // activities have to be filtered out here and on destruction.
        if (NoteIfSplash(activity, "activity created: "))
            sdk.Call("handleIfNeeded", activity, MediationSdk::GetAdUnitId(MediationSdk::SPLASH_UNIT));
    };
    const auto onDestroyed = [sdk](const AndroidObject& activity) {
        if (NoteIfSplash(activity, "activity destroy: ")) sdk.Call("resetHandle");
    };
    const AndroidObject proxy = AndroidObject::Implement("android.app.Application$ActivityLifecycleCallbacks");
    proxy.On("onActivityCreated", onCreated).On("onActivityDestroyed", onDestroyed);
    // This callback also receives the saved state, so it cannot share the one-argument handler
    // used in the loop below. The empty handlers answer the interface's remaining callbacks, which
    // the SDK does not need.
    proxy.On("onActivitySaveInstanceState", [](const AndroidObject&, const AndroidObject&) {});
    for (const char* ignored : {"onActivityStarted", "onActivityResumed", "onActivityPaused", "onActivityStopped"}) {
        proxy.On(ignored, [](const AndroidObject&) {});
    }
    return proxy;
}

} // namespace

// Needs a current activity when constructed. The application object is kept rather than the
// activity, since it lives as long as the process and is where lifecycle callbacks are registered.
SplashWCHandler::SplashWCHandler()
    : m_Application(Android::CurrentActivity().Call<AndroidObject>("getApplication")),
      m_SplashSdk(Android::New("com.kelvad.splash.SplashSdk")) {}

void SplashWCHandler::Init() {
    m_Headers = {{"Content-Encoding", "gzip"}};
    const SDKConfig& config = SDKConfig::S();
    if (config.remoteConfAppName.empty() || config.remoteConfUrl.empty()) return Log::e(">>> SDKConfig云配地址为空");
    CustomExtensions::FetchRemoteConfParams(
        config.remoteConfAppName, "splash_wc_key", {this, &SplashWCHandler::OnRemoteFetched},
        {this, &SplashWCHandler::OnFailedFetched}, "all", config.remoteConfUrl, m_Headers);
}

void SplashWCHandler::OnRemoteFetched(const std::string& value) {
    Log::i("splash_wc_init");
    m_SplashSdk.Call("initWithConfig", m_Application, value);
    m_SplashSdk.Call("setOnSplashClickedListener", OnSplashClickedWrapper());
    // Comes after initWithConfig, so that handleIfNeeded only reaches an SDK that has its
    // configuration, and before the ad request, so that a splash activity opened by it is noticed.
    m_Application.Call("registerActivityLifecycleCallbacks", ActivityLifecycleCallbackWrapper(m_SplashSdk));
    ShowSpashAd();
}

void SplashWCHandler::ShowSpashAd() {
    AdsMgr::S().RequestSplashAD();
}

} // namespace Brask
