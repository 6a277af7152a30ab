/*
 * Wraps the SDK's scene objects and turns their Java callbacks into C++ events. Each callback
 * passes through a `Listen` overload, which moves it to the main thread, logs it and raises the
 * matching event. The load callback also opens the gate that showing and hiding depend on, and
 * gives the derived class a turn before subscribers hear of it.
 */
#include "services/platform/inter_scene/scene_handlers.h"

#include "base/numbers.h"
#include "engine/bridge/android.h"
#include "engine/ui/image.h"
#include "framework/runtime/core/log.h"
#include "framework/runtime/scene/node_extensions.h"
#include "services/platform/bridges/main_thread.h"

namespace Brask {

IInterSceneHandler::IInterSceneHandler(const char* kind, std::string id)
    : m_Id(std::move(id)),
      m_Scene(Android::New(Concat("com.moxhaven.sdk.scenes.", kind), m_Id)),
      m_Listener(AndroidObject::Implement("com.moxhaven.sdk.scenes.SceneListener")) {
    Listen("onLoaded", [this] {
        // Must come before `AfterLoading`: a floating scene calls `Show` there, and `CallIfLoaded`
        // would drop it while the flag is false.
        m_IsLoaded = true;
        AfterLoading();
        OnLoaded(this, {});
    });
    Listen("onShown", OnShown);
    Listen("onClicked", OnClicked);
    Listen("onClosed", OnClosed);
    Listen("onFailedToLoad", OnFailedToLoad);
    m_Scene.Call("setListener", m_Listener);
}

// A call made too early is dropped, not kept for later.
void IInterSceneHandler::CallIfLoaded(const char* method) const {
    if (m_IsLoaded) m_Scene.Call(method);
}

void IInterSceneHandler::Listen(const char* callback, Action then) {
    const auto handle = [this, callback, then = std::move(then)] {
        Log::i("Scene {0} {1}", m_Id, callback);
        then();
    };
    m_Listener.On(callback, ForMainThread<>(Action{this, handle}));
}

// The event is captured by reference, so subscribers added later are reached. It must live as long
// as the handler, as its own members do.
void IInterSceneHandler::Listen(const char* callback, const SenderEvent<>& event) {
    Listen(callback, [this, &event] { event(this, {}); });
}

void IInterSceneHandler::Listen(const char* callback, const SenderEvent<std::string>& event) {
    const auto handle = [this, callback, &event](const std::string& error) {
        Log::i("Scene {0} {1}: {2}", m_Id, callback, error);
        event(this, error);
    };
    m_Listener.On(callback, ForMainThread(Delegate<void(const std::string&)>{this, handle}));
}

FloatSceneHandler::FloatSceneHandler(std::string id, int width, int height)
    : IInterSceneHandler("FloatScene", std::move(id)) {
    m_Scene.Call("setSize", width, height);
}

// Converts pixels to dp and rounds up, so an offset that comes to 36.4 dp is sent as 37. `rel` is
// passed on unchanged.
void FloatSceneHandler::SetPositionRelative(int rel, int px_x, int px_y) {
    const auto toDp = [](int pixels) { return CeilToInt(CustomExtensions::Pixel2DP(static_cast<float>(pixels))); };
    m_Scene.Call("setPositionRelative", rel, toDp(px_x), toDp(px_y));
}

// The base constructor has already attached the listener; these callbacks are added to that same
// object.
NativeSceneHandler::NativeSceneHandler(std::string id) : IInterSceneHandler("NativeScene", std::move(id)) {
    Listen("onRenderSuccess", OnRenderSuccess);
    Listen("onFailedToRender", OnFailedToRender);
    Listen("onUpdate", [this] {
        LogNativeInfo();
        OnUpdate(this, {});
    });
}

void NativeSceneHandler::AfterLoading() {
    LogNativeInfo();
    // The SDK is told of the showing as soon as the content has loaded, without waiting for the
    // game to draw it.
    m_Scene.Call("notifyShown");
}

void NativeSceneHandler::LogNativeInfo() const {
    Log::i("Scene {0} info: {1}", m_Id, m_Scene.Call<AndroidValue>("getNativeInfo").ToString());
}

void FloatSceneViewer::WhenStarted() {
    // Only the image is switched off; calls are still passed on to the handler.
    m_IconImg->SetEnabled(false);
}

} // namespace Brask
