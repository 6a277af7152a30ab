#pragma once

#include "base/fields.h"
#include "base/ref.h"
#include "engine/scene/routine.h"

#include <string>
#include <string_view>
#include <vector>

class Node;

/// Opens every component class that has fields or that a template names.
#define COMPONENT(Class, ...)                                                                                          \
public:                                                                                                                \
    using Self = Class;                                                                                                \
    using Super = __VA_ARGS__;

/// A piece of behaviour on a node, which owns it. The scene calls the hooks below, each inside a catch that logs and
/// goes on. Include "engine/scene/node.h" to use one.
class Component : public Object {
public:
    using Self = Component;
    using Super = void;

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Node& node() const { return *m_Node; }

    bool enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return m_IsRunning; }

    /// Shows or hides the whole node.
    void SetActive(bool active);
    /// Removes this component, and not its node, at the end of the frame.
    void Destroy();
    void DestroyImmediate();

    // Look-ups that start from this component's node.
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    Ref<T> GetComponentInParent() const;

    /// Runs the routine up to its first wait at once. It ends early when this component is destroyed or its node stops
    /// being active; on a node that is not active it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Lets a class take template attributes that are not plain fields. It is asked before its fields are.
    virtual bool SetAttribute(std::string_view /*name*/, std::string_view /*value*/) { return false; }

protected:
    /// The component has joined its node, active or not: the place to `GetOrAddComponent` what it cannot do without.
    virtual void WhenAttached() {}
    /// Once, when its node is first active; inside `AddComponent` when it already is. Fields are set by then.
    virtual void WhenCreated() {}
    virtual void WhenEnabled() {}
    /// Once, before its first `EachFrame`.
    virtual void WhenStarted() {}
    virtual void EachFrame() {}
    /// After every `EachFrame`, routine and tween of the frame.
    virtual void AfterFrame() {}
    /// Also on the way to destruction.
    virtual void WhenDisabled() {}
    /// Only for a component that was created.
    virtual void WhenDestroyed() {}

    /// The node, or one above it, has another parent.
    virtual void WhenParentChanged() {}
    /// A child has come, gone, moved among its siblings, or been shown or hidden.
    virtual void WhenChildrenChanged() {}

    virtual void WhenPaused(bool /*paused*/) {}
    virtual void WhenFocused(bool /*focused*/) {}
    virtual void WhenQuitting() {}

private:
    friend class Node;
    friend class NodeCopy;
    friend class Scene;

    /// Sends whichever of created, enabled and disabled is now due.
    void CatchUp();
    /// Sends disabled and destroyed.
    void Retire();

    Node* m_Node = nullptr;
    std::vector<RoutineHandle> m_Routines;
    int m_RunningIndex = -1;
    bool m_Enabled = true;
    bool m_IsCreated = false, m_IsRunning = false, m_IsStarted = false, m_IsRetired = false;

    FIELDS(m_Enabled)
};
