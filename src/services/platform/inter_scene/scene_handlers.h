#pragma once

// The three kinds of scene that the interactive-scene SDK supplies. Their events are raised on the main thread.

#include "engine/bridge/android_object.h"
#include "engine/scene/component.h"
#include "services/platform/bridges/bridge_event.h"

class Image;

namespace Brask {

/// Owns one scene of the SDK. It can be shown once it has loaded; a failed load is not tried again.
class IInterSceneHandler : public Object {
public:
    IInterSceneHandler(const IInterSceneHandler&) = delete;

    void Load() { m_Scene.Call("load"); }
    virtual void Show() { CallIfLoaded("show"); }
    virtual void Hide() {}
    bool isReady() const { return m_Scene && m_Scene.Call<bool>("isReady"); }
    bool isLoaded() const { return m_IsLoaded; }

    SenderEvent<> OnLoaded, OnShown, OnClicked, OnClosed;
    SenderEvent<std::string> OnFailedToLoad;
    // Only a native scene raises these two.
    SenderEvent<> OnRenderSuccess;
    SenderEvent<std::string> OnFailedToRender;

protected:
    IInterSceneHandler(const char* kind, std::string id);

    /// Runs just before `OnLoaded`.
    virtual void AfterLoading() {}
    void CallIfLoaded(const char* method) const;
    /// Logs that callback of the SDK, and passes it on.
    void Listen(const char* callback, Action then);
    void Listen(const char* callback, const SenderEvent<>& event);
    void Listen(const char* callback, const SenderEvent<std::string>& event);

    const std::string m_Id;
    const AndroidObject m_Scene, m_Listener;

private:
    bool m_IsLoaded = false;
};

/// A floating icon, which shows itself as soon as it has loaded.
class FloatSceneHandler final : public IInterSceneHandler {
public:
    FloatSceneHandler(std::string id, int width, int height);

    void Hide() override { CallIfLoaded("hide"); }
    /// `rel` is one of the SDK's anchors.
    void SetPositionRelative(int rel, int px_x, int px_y);
    const AndroidObject& GetFloatScene() const { return m_Scene; }

private:
    void AfterLoading() override { Show(); }
};

class DialogSceneHandler final : public IInterSceneHandler {
public:
    explicit DialogSceneHandler(std::string id) : IInterSceneHandler("DialogScene", std::move(id)) {}

    const AndroidObject& GetDialogScene() const { return m_Scene; }
};

/// Content that the game draws itself. Showing it opens what it leads to.
class NativeSceneHandler final : public IInterSceneHandler {
public:
    explicit NativeSceneHandler(std::string id);

    void Show() override { CallIfLoaded("handleClick"); }
    const AndroidObject& GetNativeScene() const { return m_Scene; }

    SenderEvent<> OnUpdate;

private:
    void AfterLoading() override;
    void LogNativeInfo() const;
};

/// Lets a screen's controls drive one floating scene. Its own icon only marks the place.
class FloatSceneViewer : public Component {
    COMPONENT(FloatSceneViewer, Component)

public:
    /// The first handler stays.
    void SetFloatSceenHandler(FloatSceneHandler* handler) {
        if (!m_Handler) m_Handler = handler;
    }
    void SetPositionRelative(int rel, int x, int y) {
        if (m_Handler) m_Handler->SetPositionRelative(rel, x, y);
    }
    void Load() {
        if (m_Handler) m_Handler->Load();
    }
    void Show() {
        if (m_Handler) m_Handler->Show();
    }
    void Hide() {
        if (m_Handler) m_Handler->Hide();
    }

private:
    void WhenStarted() override;

    Ref<FloatSceneHandler> m_Handler;
    Ref<Image> m_IconImg;
    FIELDS(m_IconImg)
};

} // namespace Brask
