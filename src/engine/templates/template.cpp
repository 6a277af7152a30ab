/*
 * Builds the prototype of a template in stages: the XML is parsed and expanded, then each element
 * becomes a node with its components, attributes and bindings, and last the references between
 * nodes are resolved. Fill does the middle stage from the root down in document order. It only
 * queues references written as attributes, because their targets may be nodes that come later.
 * UnboundFields has to run after the queue is worked off, or it would report references that were
 * still waiting.
 */
#include "engine/templates/template.h"

#include "base/numbers.h"
#include "base/text.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"
#include "engine/templates/template_library.h"

namespace {

/// Runs `step` and blames whatever goes wrong on the attribute.
template <class Step>
void Blaming(const XmlElement& element, std::string_view attribute, Step step) {
    try {
        step();
    } catch (const std::exception& error) {
        element.Fail(std::string(attribute) + ": " + error.what());
    }
}

/// An attribute or field name, which may say whose it is: "m_Text" or "FoodItem.m_Text".
struct MemberName {
    explicit MemberName(std::string_view written) {
        const size_t dot = written.find('.');
        if (dot != std::string_view::npos) owner = written.substr(0, dot);
        // Without a dot, npos + 1 wraps round to 0, so member is the whole text and owner stays
        // empty. "FoodItem.m_Text" gives "FoodItem" and "m_Text".
        member = written.substr(dot + 1);
    }

    bool MayBelongTo(const Component& component) const {
        return owner.empty() || ComponentRegistry::Of(component).name == owner;
    }

    std::optional<Field> FieldOf(Component& component) const {
        if (!MayBelongTo(component)) return std::nullopt;
        for (const Field& field : ComponentRegistry::Of(component).fields(component)) {
            if (IsSpellingOf(member, field.name)) return field;
        }
        return std::nullopt;
    }

    // Views into the text given to the constructor, which has to outlive this object.
    std::string_view owner, member;
};

// For bind="FoodItem.m_Text m_Icon" the name is "Text": only the first binding counts, without its
// owner and prefix. An element that binds nothing is named after its tag.
std::string DefaultName(const XmlElement& element) {
    const std::vector<std::string> bound = Words(element.Get<std::string>("bind", ""));
    if (bound.empty()) return element.tag;
    const std::string_view field = MemberName(bound.front()).member;
    return std::string(field.starts_with("m_") ? field.substr(2) : field);
}

bool SetNodeAttribute(Node& node, std::string_view name, std::string_view value) {
    if (name == "pos") {
        node.SetLocalPosition(ParseAs<Vec3>(value));
    } else if (name == "scale") {
        node.SetLocalScale({ParseAs<Vec2>(value), 1});
    } else if (name == "rotation") {
        node.SetLocalRotation(ParseFloat(value));
    } else if (name == "active") {
        node.SetActive(ParseBool(value));
    } else if (name == "layer") {
        node.SetLayer(static_cast<int>(ParseAs<Layer>(value)));
    } else if (name == "tag") {
        node.SetTag(std::string(value));
    } else {
        return false;
    }
    return true;
}

/// Turns plain elements, with pieces and styles already expanded, into nodes.
class TreeBuilder {
public:
    void Build(const XmlElement& element, Node& root) {
        Fill(element, root);
        for (const Link& link : m_Links) Blaming(*link.element, link.field.name, [&] { Resolve(link); });
    }

    std::vector<std::string> UnboundFields() const {
        std::vector<std::string> lines;
        for (const auto& [element, node] : m_Nodes) {
            for (const auto& component : node->components()) {
                const ComponentClass& type = ComponentRegistry::Of(*component);
                for (const Field& field : type.fields(*component)) {
                    // A kind with isRequired set has to supply isTaken, since it is called here
                    // outright.
                    if (!field.kind->isRequired || field.kind->isTaken(field.value)) continue;
                    lines.push_back(element->place + ": " + type.name + "." + std::string(field.name) +
                                    " is not bound");
                }
            }
        }
        return lines;
    }

private:
    /// A reference written as an attribute, which has to wait until the whole tree stands.
    struct Link {
        // Points into the tree given to Build, which must stay alive and unchanged for as long as
        // the builder is used.
        const XmlElement* element;
        Node* node;
        Field field;
        std::string targets;
    };

    // The order matters. Components come first, since attributes and bindings look for their
    // fields. The node binds itself before its children are made, so where several nodes want the
    // same field, the earlier one in the document gets it.
    void Fill(const XmlElement& element, Node& node) {
        m_Nodes.emplace_back(&element, &node);
        if (element.tag != "Node") AddComponent(element, node, element.tag);
        for (const std::string& script : Words(element.Get<std::string>("script", "")))
            AddComponent(element, node, script);

        for (const XmlElement::Attribute& attribute : element.attributes) {
            // These are dealt with elsewhere: the name when the node is created, the scripts above
            // and the bindings below.
            if (attribute.name == "name" || attribute.name == "script" || attribute.name == "bind") continue;
            Blaming(element, attribute.name, [&] { SetAttribute(element, node, attribute.name, attribute.value); });
        }
        for (const std::string& field : Words(element.Get<std::string>("bind", ""))) {
            if (!Bind(MemberName(field), node))
                element.Fail("nothing here or above has a free " + field + " that fits");
        }
        for (const XmlElement& child : element.children)
            Fill(child, *Node::Create(child.Get("name", DefaultName(child)), &node));
    }

    static void AddComponent(const XmlElement& element, Node& node, const std::string& className) {
        const ComponentClass* type = ComponentRegistry::Find(className);
        if (!type) element.Fail(className + " names no piece and no single component class");
        // A class may be asked for twice, as when a piece and its use both name the same script
        // and the two lists are joined. The component that is already there then serves for both.
        for (const auto& present : node.components()) {
            if (&ComponentRegistry::Of(*present) == type) return;
        }
        node.Attach(type->create());
    }

    // The first component that accepts the attribute gets it, through its own SetAttribute or else
    // through a matching field. The node's own attributes come last, so a component that knows
    // "pos" hides the node's. Giving the owner's name picks out one component class.
    void SetAttribute(const XmlElement& element, Node& node, std::string_view written, const std::string& value) {
        const MemberName name(written);
        for (const Ref<Component>& component : node.GetComponents<Component>()) {
            if (name.MayBelongTo(*component) && component->SetAttribute(name.member, value)) return;
            const std::optional<Field> field = name.FieldOf(*component);
            if (!field) continue;
            // A kind with bind refers to something in the tree, so the text is kept until every
            // node exists.
            if (field->kind->bind) return m_Links.push_back({&element, &node, *field, value});
            if (!field->kind->parse) throw std::invalid_argument("this field cannot be written as text");
            return field->kind->parse(field->value, value);
        }
        if (!SetNodeAttribute(node, written, value)) throw std::invalid_argument("no such attribute");
    }

    // Looks for a field that can take the target, first on the target itself and then on each
    // ancestor. A field that is taken, or whose bind refuses the target, is passed over and the
    // search goes on further up. A kind without isTaken never counts as full, so several nodes can
    // bind to one such field.
    static bool Bind(const MemberName& name, Node& target) {
        for (const Node* holder = &target; holder; holder = holder->parent()) {
            for (const auto& component : holder->components()) {
                const std::optional<Field> field = name.FieldOf(*component);
                if (!field || !field->kind->bind || (field->kind->isTaken && field->kind->isTaken(field->value)))
                    continue;
                if (field->kind->bind(field->value, target)) return true;
            }
        }
        return false;
    }

    static Ref<Node> FindTarget(const std::string& target, const Node& from) {
        // This may build the other template on the spot. If that leads back to a shared template
        // still being built, Shared throws.
        if (target.starts_with('@')) return &TemplateLibrary::Shared(target.substr(1)).prototype();
        if (const Ref<Node> found = from.Find(target)) return found;
        // Each ancestor is asked in turn, so where a name occurs more than once, the nearest scope
        // that knows it wins.
        for (const Node* scope = &from; scope; scope = scope->parent()) {
            if (const Ref<Node> found = scope->FindByName(target)) return found;
        }
        throw std::invalid_argument("there is no node " + target);
    }

    static void Resolve(const Link& link) {
        for (const std::string& target : Words(link.targets)) {
            if (!link.field.kind->bind(link.field.value, *FindTarget(target, *link.node))) {
                throw std::invalid_argument(target + " has no component that fits");
            }
        }
    }

    std::vector<std::pair<const XmlElement*, Node*>> m_Nodes;
    std::vector<Link> m_Links;
};

} // namespace

Template::Template(std::string_view xml, std::string_view name, std::string_view fileName) {
    const XmlElement root = TemplateLibrary::Expand(XmlElement::Parse(xml, fileName));
    m_Prototype = Node::Create(root.Get("name", std::string(name)), &Scene::Shelf());
    try {
        TreeBuilder builder;
        builder.Build(root, *m_Prototype);
        m_UnboundFields = builder.UnboundFields();
    } catch (const std::exception&) {
        // The destructor does not run when a constructor throws, so the half-built tree has to be
        // removed here.
        m_Prototype->DestroyImmediate();
        throw;
    }
}

Template::~Template() {
    if (m_Prototype) m_Prototype->DestroyImmediate();
}
