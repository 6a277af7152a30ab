#pragma once

#include "engine/scene/node.h"

#include <string>
#include <string_view>
#include <vector>

/// A tree of nodes described in XML (see docs/architecture.md). It owns a prototype, which is never active and which
/// `Instantiate` copies.
class Template : public Object {
public:
    /// `name` names the root unless the XML does; `fileName` is for messages. Throws `ContentError`.
    Template(std::string_view xml, std::string_view name, std::string_view fileName);
    Template(const Template&) = delete;
    ~Template() override;

    Node& prototype() const { return *m_Prototype; }
    Ref<Node> Instantiate(Node* parent = nullptr) const { return ::Instantiate(*m_Prototype, parent); }

    /// A line, with file and line number, for each `Ref` field that nothing was bound to.
    const std::vector<std::string>& unboundFields() const { return m_UnboundFields; }

private:
    Ref<Node> m_Prototype;
    std::vector<std::string> m_UnboundFields;
};
