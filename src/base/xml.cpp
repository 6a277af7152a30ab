/*
 * Converts between XML text and a tree of XmlElement values, with pugixml doing the parsing and
 * printing. Parse walks the parsed document once, from the root down, and copies what it needs, so
 * nothing in the result points into the document. On the way each element gets its line number,
 * which Fail later puts in front of its message.
 */
#include "base/xml.h"

#include <algorithm>
#include <sstream>

#include <pugixml.hpp>

namespace {

// Read calls itself for each level, so this bounds the stack that a document can use. The root is
// at depth 0.
constexpr int kDeepestNesting = 200;

/// Turns byte offsets, asked for in rising order, into "file:line".
class Places {
public:
    Places(std::string_view xml, std::string_view fileName) : m_Xml(xml), m_FileName(fileName) {}

    std::string At(ptrdiff_t offset) {
        // Counting resumes where the last call stopped, so a whole file is scanned once. An offset
        // lower than an earlier one would get the later line. A newline at the offset itself is
        // not counted yet.
        for (; m_Offset < std::min(offset, std::ssize(m_Xml)); ++m_Offset) m_Line += m_Xml[m_Offset] == '\n';
        return std::string(m_FileName) + ":" + std::to_string(m_Line);
    }

private:
    std::string_view m_Xml, m_FileName;
    ptrdiff_t m_Offset = 0;
    int m_Line = 1;
};

XmlElement Read(pugi::xml_node node, Places& places, int depth) {
    // The place is taken before the children are read, which keeps the offsets rising. Tag and
    // place are also what Fail needs.
    XmlElement element{.tag = node.name(), .place = places.At(node.offset_debug())};
    if (depth > kDeepestNesting) element.Fail("nested too deeply");
    for (const pugi::xml_attribute attribute : node.attributes()) {
        // pugixml accepts repeated attributes, and Find would see just the first of them.
        if (element.Find(attribute.name())) element.Fail(std::string(attribute.name()) + " is given twice");
        element.attributes.push_back({attribute.name(), attribute.value()});
    }
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element) {
            element.children.push_back(Read(child, places, depth + 1));
        } else {
            // Text around child elements runs together: "<a>x<b/>y</a>" gives "xy", and Write puts
            // it all before the first child.
            element.text += child.value();
        }
    }
    return element;
}

void Write(const XmlElement& element, pugi::xml_node parent) {
    pugi::xml_node node = parent.append_child(element.tag.c_str());
    for (const auto& [name, value] : element.attributes) node.append_attribute(name.c_str()) = value.c_str();
    if (!element.text.empty()) node.text() = element.text.c_str();
    for (const XmlElement& child : element.children) Write(child, node);
}

} // namespace

XmlElement XmlElement::Parse(std::string_view xml, std::string_view fileName) {
    Places places(xml, fileName);
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    // `places` has not been used yet, so it can count to any offset.
    if (!result) throw ContentError(places.At(result.offset) + ": " + result.description());
    return Read(document.document_element(), places, 0);
}

std::string XmlElement::ToXml() const {
    pugi::xml_document document;
    Write(*this, document);
    std::ostringstream xml;
    document.save(xml, "  ");
    return xml.str();
}

// The pointer leads into `attributes` and is good until an attribute is added or removed.
const std::string* XmlElement::Find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

void XmlElement::Set(std::string_view name, std::string value) {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    if (found == attributes.end()) {
        attributes.push_back({std::string(name), std::move(value)});
    } else {
        found->value = std::move(value);
    }
}

std::string XmlElement::Take(std::string_view name) {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    if (found == attributes.end()) return {};
    // Moved out first, since erase destroys the attribute or overwrites it with the next one.
    std::string value = std::move(found->value);
    attributes.erase(found);
    return value;
}

void XmlElement::Fail(std::string_view problem) const {
    throw ContentError(place + ": <" + tag + ">: " + std::string(problem));
}
