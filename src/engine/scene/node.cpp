/*
 * Keeps the scene's tree: each node owns its children and components, and points back at its
 * parent. Moves only mark world transforms as stale, and they are worked out again when asked for.
 * Changes to activity are first marked through the whole subtree and then announced to the
 * components. Changes of place in the tree go through `Detach`, followed by `Adopt`, an insertion
 * among the same siblings, or burial by the scene.
 */
#include "engine/scene/node.h"

#include "base/console.h"
#include "base/text.h"
#include "engine/scene/scene.h"

#include <algorithm>

namespace {

int s_LastInstanceId = 0;

// Takes one owner out of the list and keeps the others in order. The wanted object must be in the
// list, as the search result is used without a check.
template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& owners, const T* wanted) {
    const auto found = std::ranges::find(owners, wanted, &std::unique_ptr<T>::get);
    std::unique_ptr<T> owner = std::move(*found);
    owners.erase(found);
    return owner;
}

// A divisor of zero leaves the value as it is, so a parent scaled flat does not put infinities
// into a child's scale.
float Ratio(float value, float divisor) {
    return divisor == 0 ? value : value / divisor;
}

} // namespace

Node::Node(std::string name) : m_Name(std::move(name)), m_InstanceId(++s_LastInstanceId) {}

Node::~Node() = default;

Ref<Node> Node::Create(std::string name, Node* parent) {
    std::unique_ptr<Node> node(new Node(std::move(name)));
    const Ref<Node> created = node.get();
    if (parent) node->m_Layer = parent->m_Layer;
    (parent ? *parent : Scene::Root()).Adopt(std::move(node));
    return created;
}

void Node::Destroy() {
    Scene::AtFrameEnd({this, &Node::DestroyImmediate});
}

void Node::DestroyImmediate() {
    // The flag is set before any hook runs, so a hook that destroys this node again returns here.
    // It also makes the node count as inactive, which is what lets the refresh below disable
    // everything.
    if (std::exchange(m_IsDying, true) || !IsAlive()) return;

    // All are disabled before any is destroyed, and all still answer their handles until the last hook has run.
    RefreshActivity();
    // References are used because a hook may destroy a component further along the list; that one
    // then tests false.
    for (const Ref<Component>& component : ComponentsBelow()) {
        if (component) component->Retire();
    }
    // The subtree is gathered again, since the hooks above may have added or removed nodes.
    for (Node* node : Subtree()) {
        for (const auto& component : node->m_Components) component->Expire();
        node->Expire();
    }
    Node& parent = *m_Parent;
    Scene::Bury(Detach());
    parent.Notify(&Component::WhenChildrenChanged);
}

std::string Node::Path() const {
    return parent() ? parent()->Path() + "/" + m_Name : m_Name;
}

void Node::SetActive(bool active) {
    if (m_ActiveSelf == active) return;
    m_ActiveSelf = active;
    RefreshActivity();
    m_Parent->Notify(&Component::WhenChildrenChanged);
}

void Node::SetParent(Node* parent, Keep keep) {
    Node& oldParent = *m_Parent;
    Node& newParent = parent ? *parent : Scene::Root();
    if (&newParent == &oldParent || m_IsDying || !IsAlive()) return;
    // `IsChildOf` also holds for the node itself, so this refuses a node as its own parent as well
    // as any of its descendants.
    if (newParent.IsChildOf(*this)) throw std::invalid_argument("Cannot put " + Path() + " below itself");
    if (!newParent.IsAlive()) ThrowNullReference();

    if (keep == Keep::World) {
        // Worked out while the node still hangs from its old parent, because the world values are
        // read through it. A world rotation of 90 under a parent at 30 becomes a local 60, and a
        // world scale of 6 under an outer 2 becomes 3.
        const Vec3 scale = worldScale(), outerScale = newParent.worldScale();
        m_LocalPosition = newParent.InverseTransformPoint(position());
        m_LocalRotation = rotation() - newParent.rotation();
        m_LocalScale = {Ratio(scale.x, outerScale.x), Ratio(scale.y, outerScale.y), Ratio(scale.z, outerScale.z)};
    }
    newParent.Adopt(Detach());
    oldParent.Notify(&Component::WhenChildrenChanged);
}

bool Node::IsChildOf(const Node& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsChildOf(ancestor));
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> children;
    children.reserve(m_Children.size());
    for (const auto& child : m_Children) children.emplace_back(child.get());
    return children;
}

// Walks one step at a time: "../Lamp" goes to the parent and then to its first child named Lamp. A
// step that leads nowhere ends the walk with null.
Ref<Node> Node::Find(std::string_view path) const {
    Node* node = const_cast<Node*>(this);
    for (const std::string& step : Split(path, '/')) {
        if (step == "..") {
            node = node->parent();
        } else if (step != ".") {
            const auto child = std::ranges::find(node->m_Children, step, &Node::m_Name);
            node = child == node->m_Children.end() ? nullptr : child->get();
        }
        if (!node) break;
    }
    return node;
}

// The search begins with this node and goes depth first, so a match deep below the first child
// wins over the second child.
Ref<Node> Node::FindByName(std::string_view name) const {
    const std::vector<Node*> nodes = Subtree();
    const auto found = std::ranges::find(nodes, name, &Node::m_Name);
    return found == nodes.end() ? nullptr : *found;
}

int Node::siblingIndex() const {
    const auto& siblings = m_Parent->m_Children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    auto& siblings = m_Parent->m_Children;
    // With four siblings, -1 becomes 0 and 9 becomes 3.
    index = std::min(std::max(index, 0), m_Parent->childCount() - 1);
    if (!IsAlive() || index == siblingIndex()) return;
    std::unique_ptr<Node> self = Detach();
    // The index counts places after the removal: moving A to 2 in A B C D leaves B C D, and
    // inserting there gives B C A D.
    siblings.insert(siblings.begin() + index, std::move(self));
    m_Parent->Notify(&Component::WhenChildrenChanged);
}

void Node::SetLocalPosition(Vec3 position) {
    if (std::exchange(m_LocalPosition, position) != position) MarkMoved();
}

void Node::SetLocalScale(Vec3 scale) {
    if (std::exchange(m_LocalScale, scale) != scale) MarkMoved();
}

void Node::SetLocalRotation(float degrees) {
    if (std::exchange(m_LocalRotation, degrees) != degrees) MarkMoved();
}

Vec3 Node::position() const {
    // This call must come before `m_WorldZ` is read, as it brings that up to date too.
    const Vec2 origin = localToWorld().origin;
    return {origin, m_WorldZ};
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(m_Parent->InverseTransformPoint(position));
}

// Degrees are summed up the tree and not wrapped, so 300 inside 100 gives 400.
float Node::rotation() const {
    return m_LocalRotation + (m_Parent ? m_Parent->rotation() : 0);
}

void Node::SetRotation(float degrees) {
    SetLocalRotation(degrees - m_Parent->rotation());
}

Vec3 Node::worldScale() const {
    const Vec3 outer = m_Parent ? m_Parent->worldScale() : Vec3::One();
    return {outer.x * m_LocalScale.x, outer.y * m_LocalScale.y, outer.z * m_LocalScale.z};
}

// Recomputes only when marked as moved, asking the parent first, so that the parent's `m_WorldZ`
// is fresh when it is added. Depth is a plain sum that scale does not touch. Clearing the mark
// only after the ancestors have cleared theirs keeps the rule that `MarkMoved` relies on to stop
// early.
const Affine& Node::localToWorld() const {
    if (m_HasMoved && m_Parent) {
        m_LocalToWorld =
            m_Parent->localToWorld() * Affine::From(m_LocalPosition.xy(), m_LocalRotation, m_LocalScale.xy());
        m_WorldZ = m_Parent->m_WorldZ + m_LocalPosition.z;
    }
    m_HasMoved = false;
    return m_LocalToWorld;
}

Vec3 Node::TransformPoint(Vec3 local) const {
    return {localToWorld().Point(local.xy()), position().z + local.z};
}

Vec3 Node::InverseTransformPoint(Vec3 world) const {
    return {localToWorld().Inverse().Point(world.xy()), world.z - position().z};
}

void Node::Attach(std::unique_ptr<Component> component) {
    if (!IsAlive()) ThrowNullReference();
    // The reference stays good even if `WhenAttached` adds more components and the list moves,
    // since the list holds only pointers.
    Component& added = *m_Components.emplace_back(std::move(component));
    added.m_Node = this;
    added.WhenAttached();
    added.CatchUp();
}

std::vector<Node*> Node::Subtree(bool includeInactive) const {
    std::vector<Node*> nodes;
    AppendSubtree(nodes, includeInactive);
    return nodes;
}

// Lists a node before its children. The starting node is included even when inactive, while a
// child switched off leaves out its whole branch unless inactive ones are wanted.
void Node::AppendSubtree(std::vector<Node*>& nodes, bool includeInactive) const {
    nodes.push_back(const_cast<Node*>(this));
    for (const auto& child : m_Children) {
        if (includeInactive || child->m_ActiveSelf) child->AppendSubtree(nodes, includeInactive);
    }
}

std::vector<Ref<Component>> Node::ComponentsBelow() const {
    std::vector<Ref<Component>> components;
    for (const Node* node : Subtree()) {
        for (const auto& component : node->m_Components) components.emplace_back(component.get());
    }
    return components;
}

void Node::Adopt(std::unique_ptr<Node> child) {
    Node& adopted = *m_Children.emplace_back(std::move(child));
    adopted.m_Parent = this;
    adopted.MarkMoved();
    for (Node* node : adopted.Subtree()) node->Notify(&Component::WhenParentChanged);
    Notify(&Component::WhenChildrenChanged);
    // Comes last, so the components hear of their new parent before any enabling or disabling that
    // it causes.
    adopted.RefreshActivity();
}

// `m_Parent` still names the old parent afterwards, which `SetSiblingIndex` uses to notify it.
std::unique_ptr<Node> Node::Detach() {
    return Extract(m_Parent->m_Children, this);
}

void Node::Release(Component& component) {
    Scene::Bury(Extract(m_Components, &component));
}

void Node::Notify(void (Component::*hook)()) {
    // Goes by index and asks for the size each time, because a hook may add components and so move
    // the list; those added are notified as well.
    for (size_t i = 0; i < m_Components.size(); ++i) {
        Component& component = *m_Components[i];
        if (!component.m_IsRetired) Guarded([&] { (component.*hook)(); });
    }
}

void Node::RefreshActivity() {
    // The whole subtree has its new state before the first hook can look at it.
    std::vector<Ref<Component>> affected;
    MarkActivity(affected);
    for (const Ref<Component>& component : affected) {
        if (component) component->CatchUp();
    }
}

void Node::MarkActivity(std::vector<Ref<Component>>& affected) {
    const bool active = m_ActiveSelf && !m_IsDying && m_Parent->m_ActiveInHierarchy;
    // An unchanged node ends the descent, since its children depend on nothing else that changed.
    // Hiding a parent thus skips a child that was already hidden, with all below it.
    if (std::exchange(m_ActiveInHierarchy, active) == active) return;
    for (const auto& component : m_Components) affected.emplace_back(component.get());
    for (const auto& child : m_Children) child->MarkActivity(affected);
}

void Node::MarkMoved() {
    // A moved node's descendants are all marked already: none is worked out without its parent.
    if (std::exchange(m_HasMoved, true)) return;
    for (const auto& child : m_Children) child->MarkMoved();
}
