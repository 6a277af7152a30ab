/*
 * Copies a subtree in two passes: the first builds the nodes and components and notes which copy
 * stands for which original, the second copies the fields. Pointers between parts thus find their
 * counterpart even when it lies later in the tree. Hooks run only after both passes, and the
 * finished copy joins its parent last.
 */
#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"

/// One run of `Instantiate`. The copy is finished outside the scene, so that no hook sees it half made.
class NodeCopy {
public:
    Ref<Node> Make(const Node& source, Node& parent) {
        std::unique_ptr<Node> copy = CopyTree(source);
        for (const auto& [from, to] : m_Components) CopyFields(*from, *to);

        const Ref<Node> made = copy.get();
        // Only the link upwards is set; the shelf does not list the copy among its children. It
        // keeps `m_Parent` from being null while the hooks run, on a branch that is not active.
        copy->m_Parent = &Scene::Shelf();
        for (Node* node : copy->Subtree()) node->Notify(&Component::WhenAttached);
        parent.Adopt(std::move(copy));
        return made;
    }

private:
    std::unique_ptr<Node> CopyTree(const Node& source) {
        std::unique_ptr<Node> copy(new Node(source.m_Name));
        m_Counterparts.emplace(&source, copy.get());
        copy->m_Tag = source.m_Tag;
        copy->m_Layer = source.m_Layer;
        copy->m_ActiveSelf = source.m_ActiveSelf;
        copy->m_LocalPosition = source.m_LocalPosition;
        copy->m_LocalScale = source.m_LocalScale;
        copy->m_LocalRotation = source.m_LocalRotation;

        for (const auto& component : source.m_Components) {
            Component& twin = *copy->m_Components.emplace_back(ComponentRegistry::Of(*component).create());
            twin.m_Node = copy.get();
            m_Counterparts.emplace(component.get(), &twin);
            m_Components.emplace_back(component.get(), &twin);
        }
        for (const auto& child : source.m_Children) {
            copy->m_Children.emplace_back(CopyTree(*child))->m_Parent = copy.get();
        }
        return copy;
    }

    void CopyFields(Component& from, Component& to) const {
        const ComponentClass& type = ComponentRegistry::Of(from);
        // Both lists come from the same class description, so index i names the same field in
        // each.
        const std::vector<Field> sources = type.fields(from), targets = type.fields(to);
        for (size_t i = 0; i < sources.size(); ++i)
            sources[i].kind->copy(targets[i].value, sources[i].value, m_Counterparts);
    }

    Counterparts m_Counterparts;
    std::vector<std::pair<Component*, Component*>> m_Components;
};

Ref<Node> Instantiate(const Node& source, Node* parent) {
    if (parent && !parent->IsAlive()) ThrowNullReference();
    return NodeCopy().Make(source, parent ? *parent : Scene::Root());
}
