// Pins a piece of UI to a point of the world, or to something that moves in it.
#pragma once

#include "engine/scene/node.h"

namespace Brask {

/// Keeps a node of the UI over a world point, as the main camera sees it. It moves the node only when that point does.
class WorldUIBinding {
public:
    void Set(Node* ui, Vec3 position, Vec3 uiOffset, Vec3 worldOffset);
    void Set(Node* ui, Node* worldObj, Vec3 uiOffset, Vec3 worldOffset);
    bool isBound() const { return m_BindMode != BindMode::None; }
    void SetDirty() { m_IsDirty = true; }
    /// Does nothing once the UI or the followed node is gone.
    void Refresh();

private:
    enum class BindMode { None, Position, Transform };

    void ScenePosition2UIPosition(Vec3 posInScene);

    Ref<Node> m_TargetUI, m_TargetObject;
    Vec3 m_TargetPosition, m_WorldOffset, m_UIOffset;
    Vec2 m_OldPos;
    bool m_IsDirty = false;
    BindMode m_BindMode = BindMode::None;
};

/// Refreshes its binding in every frame in which the world point is in view, and once after any change.
class WorldUI : public Component {
    COMPONENT(WorldUI, Component)

public:
    Ref<Node> targetUI() const { return m_TargetUI; }
    void SetTargetUI(Node* ui) { Change<Ref<Node>>(m_TargetUI, ui); }
    Vec3 worldOffset() const { return m_WorldOffset; }
    void SetWorldOffset(Vec3 offset) { Change(m_WorldOffset, offset); }
    Vec3 uiOffset() const { return m_UIOffset; }
    void SetUiOffset(Vec3 offset) { Change(m_UIOffset, offset); }
    /// How far in front of the camera the point was last seen.
    float zPos() const { return m_ViewPos.z; }

    void UpdateBinding();
    void SetDirty();
    /// With a margin of a fifth of the view on every side.
    bool IsWorldPositionInView(Vec3 pos);

protected:
    virtual void OnWorldUIBinding() {}
    virtual bool IsNeedUpdate() { return false; }
    void AfterFrame() override;

    template <class T>
    void Change(T& setting, T value) {
        setting = std::move(value);
        UpdateBinding();
    }

    WorldUIBinding m_Binding;

private:
    Ref<Node> m_TargetUI;
    Vec3 m_WorldOffset, m_UIOffset, m_ViewPos;
    bool m_IsDirty = false;

    FIELDS(m_TargetUI, m_WorldOffset, m_UIOffset)
};

class WorldUIBindPos : public WorldUI {
    COMPONENT(WorldUIBindPos, WorldUI)

public:
    Vec3 followPosition() const { return m_FollowPosition; }
    void SetFollowPosition(Vec3 position) { Change(m_FollowPosition, position); }

protected:
    void OnWorldUIBinding() override { m_Binding.Set(targetUI(), m_FollowPosition, uiOffset(), worldOffset()); }
    bool IsNeedUpdate() override { return IsWorldPositionInView(m_FollowPosition); }

private:
    Vec3 m_FollowPosition;

    FIELDS(m_FollowPosition)
};

class WorldUIBindTransform : public WorldUI {
    COMPONENT(WorldUIBindTransform, WorldUI)

public:
    Ref<Node> followTransform() const { return m_FollowObject; }
    void SetFollowTransform(Node* followed) { Change<OptionalRef<Node>>(m_FollowObject, followed); }

protected:
    void OnWorldUIBinding() override;
    bool IsNeedUpdate() override { return m_FollowObject && IsWorldPositionInView(m_FollowObject->position()); }

private:
    OptionalRef<Node> m_FollowObject;

    FIELDS(m_FollowObject)
};

} // namespace Brask
