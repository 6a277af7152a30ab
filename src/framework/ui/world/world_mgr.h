// A way to the scene's camera and scenery for code that knows neither.
#pragma once

#include "engine/render/camera.h"
#include "framework/runtime/core/log.h"
#include "framework/runtime/core/mono_singleton.h"

namespace Brask {

// Holds the scene's own references, so that WorldMgr needs to find only this one component by its
// type.
class WorldRoot : public Component {
    COMPONENT(WorldRoot, Component)

public:
    Ref<Camera> worldCamera() const { return m_WorldCamera; }
    Ref<Node> environmentRoot() const { return m_EnvironmentRoot; }

private:
    Ref<Camera> m_WorldCamera;
    Ref<Node> m_EnvironmentRoot;

    FIELDS(m_WorldCamera, m_EnvironmentRoot)
};

class WorldMgr : public TMonoSingleton<WorldMgr> {
public:
    // A root that is already set is kept, and the scene is searched only without one. If the
    // search fails too, the error is logged and worldRoot() stays null, so callers have to allow
    // for that.
    void OnSingletonInit() override {
        if (!m_WorldRoot) m_WorldRoot = Scene::FindComponent<WorldRoot>();
        if (!m_WorldRoot) Log::e("Failed to Find WorldRoot!");
    }

    Ref<WorldRoot> worldRoot() const { return m_WorldRoot; }

private:
    Ref<WorldRoot> m_WorldRoot;
};

} // namespace Brask
