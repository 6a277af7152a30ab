#pragma once

#include "base/geometry.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

/// What stays the same when a node gets another parent.
enum class Keep { World, Local };

/// An object of the scene: a name, a transform, children and components. The scene owns it; others hold a `Ref`.
/// Destroyed nodes and components read as null at once but keep their memory to the end of the frame, so code may go
/// on running inside one.
class Node final : public Object {
public:
    /// A new, active node at the end of `parent`'s children, or at the top of the scene.
    static Ref<Node> Create(std::string name, Node* parent = nullptr);
    Node(const Node&) = delete;
    ~Node() override;

    /// Destroys the node and all below it at the end of the frame.
    void Destroy();
    void DestroyImmediate();

    const std::string& name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    /// The names from the top of the scene down to this one: "UIRoot/Panels/LobbyPanel".
    std::string Path() const;
    int instanceId() const { return m_InstanceId; }
    const std::string& tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    int layer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer; }

    bool activeSelf() const { return m_ActiveSelf; }
    bool activeInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);

    // The tree.

    /// Null at the top of the scene.
    Node* parent() const { return m_Parent && m_Parent->m_Parent ? m_Parent : nullptr; }
    void SetParent(Node* parent, Keep keep = Keep::World);
    /// True of itself too.
    bool IsChildOf(const Node& ancestor) const;
    int childCount() const { return static_cast<int>(m_Children.size()); }
    /// Throws for an index out of range.
    Ref<Node> GetChild(int index) const { return m_Children.at(index).get(); }
    /// A copy, safe to walk while the tree changes.
    std::vector<Ref<Node>> Children() const;
    /// The list itself, for walks that change nothing.
    const std::vector<std::unique_ptr<Node>>& children() const { return m_Children; }
    /// The descendant at "a/b", active or not; ".." is the parent and "." the node itself.
    Ref<Node> Find(std::string_view path) const;
    /// The first node of that name in this subtree, active or not.
    Ref<Node> FindByName(std::string_view name) const;

    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(m_Parent->childCount()); }

    // The transform. Nodes turn about z alone, and z only adds up: it is neither scaled nor turned.

    Vec3 localPosition() const { return m_LocalPosition; }
    void SetLocalPosition(Vec3 position);
    Vec3 localScale() const { return m_LocalScale; }
    void SetLocalScale(Vec3 scale);
    float localRotation() const { return m_LocalRotation; }
    void SetLocalRotation(float degrees);

    Vec3 position() const;
    void SetPosition(Vec3 position);
    float rotation() const;
    void SetRotation(float degrees);
    /// The product of the scales from the top down.
    Vec3 worldScale() const;

    const Affine& localToWorld() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    // Components. `T` may be a base class or an interface.

    template <class T>
    Ref<T> AddComponent() {
        auto component = std::make_unique<T>();
        const Ref<T> added = component.get();
        Attach(std::move(component));
        return added;
    }
    void Attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& components() const { return m_Components; }

    /// `GetComponent` without the handle, for code that runs every frame and keeps nothing.
    template <class T>
    T* PeekComponent() const {
        for (const auto& component : m_Components) {
            if (T* match = As<T>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    Ref<T> GetComponent() const {
        return PeekComponent<T>();
    }
    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> present = GetComponent<T>();
        return present ? present : AddComponent<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }
    /// This node first, then its descendants in pre-order. Without `includeInactive`, hidden branches are left out.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        for (const Node* node : Subtree(includeInactive)) node->Collect(found);
        return found;
    }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        for (const Node* node : Subtree(includeInactive)) {
            if (T* match = node->PeekComponent<T>()) return match;
        }
        return nullptr;
    }
    /// This node first, then upwards.
    template <class T>
    Ref<T> GetComponentInParent() const {
        for (const Node* node = this; node; node = node->parent()) {
            if (T* match = node->PeekComponent<T>()) return match;
        }
        return nullptr;
    }
    /// This node and its descendants in pre-order.
    std::vector<Node*> Subtree(bool includeInactive = true) const;

private:
    friend class Component;
    friend class Scene;
    friend class NodeCopy;

    explicit Node(std::string name);

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : m_Components) {
            if (T* match = As<T>(component.get())) found.emplace_back(match);
        }
    }
    /// A cast costs far more than a look-up. A class that nothing derives from is told by its type alone; for any
    /// other, whether a component is one, and where in it, depends only on the component's own class.
    template <class T>
    static T* As(Component* component) {
        if constexpr (std::is_final_v<T>) {
            return typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
        } else {
            thread_local std::unordered_map<const std::type_info*, std::optional<std::ptrdiff_t>> shifts;
            const auto [known, isNew] = shifts.try_emplace(&typeid(*component));
            char* const start = reinterpret_cast<char*>(component);
            if (isNew) {
                if (T* cast = dynamic_cast<T*>(component)) known->second = reinterpret_cast<char*>(cast) - start;
            }
            return known->second ? reinterpret_cast<T*>(start + *known->second) : nullptr;
        }
    }

    void AppendSubtree(std::vector<Node*>& nodes, bool includeInactive) const;
    std::vector<Ref<Component>> ComponentsBelow() const;
    void Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    void Release(Component& component);
    void Notify(void (Component::*hook)());
    void RefreshActivity();
    void MarkActivity(std::vector<Ref<Component>>& affected);
    void MarkMoved();

    std::string m_Name, m_Tag;
    int m_InstanceId;
    int m_Layer = 0;
    bool m_ActiveSelf = true, m_ActiveInHierarchy = false, m_IsDying = false;

    /// Null only for the scene's two hidden roots.
    Node* m_Parent = nullptr;
    std::vector<std::unique_ptr<Node>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;

    Vec3 m_LocalPosition, m_LocalScale = Vec3::One();
    float m_LocalRotation = 0;
    mutable Affine m_LocalToWorld;
    mutable float m_WorldZ = 0;
    mutable bool m_HasMoved = true;
};

/// A deep copy of `source`, with the same name and local transform, at the end of `parent`'s children or at the top of
/// the scene. Listed fields are copied, and those that point inside `source` point inside the copy.
Ref<Node> Instantiate(const Node& source, Node* parent = nullptr);

template <class T>
Ref<T> Component::GetComponent() const {
    return node().GetComponent<T>();
}
template <class T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
    return node().GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<Ref<T>> Component::GetComponentsInChildren(bool includeInactive) const {
    return node().GetComponentsInChildren<T>(includeInactive);
}
template <class T>
Ref<T> Component::GetComponentInParent() const {
    return node().GetComponentInParent<T>();
}
