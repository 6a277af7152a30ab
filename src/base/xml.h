#pragma once

#include "base/field_text.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A mistake in content. Its message begins with the file and the line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An XML element as a plain value that remembers where it was written.
struct XmlElement {
    struct Attribute {
        std::string name, value;
    };

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<XmlElement> children;
    /// The element's own character data.
    std::string text;
    /// "file:line".
    std::string place;

    /// The root element. Throws `ContentError`; `fileName` is only for messages.
    static XmlElement Parse(std::string_view xml, std::string_view fileName);
    /// An indented document with this element as its root.
    std::string ToXml() const;

    const std::string* Find(std::string_view name) const;
    /// Replaces the attribute's value, or adds it at the end.
    void Set(std::string_view name, std::string value);
    /// Removes the attribute and answers its value; empty when there is none.
    std::string Take(std::string_view name);

    /// An attribute that must be there.
    template <ParsableField T = std::string>
    T Get(std::string_view name) const {
        const std::string* value = Find(name);
        if (!value) Fail("the attribute " + std::string(name) + " is missing");
        try {
            return ParseAs<T>(*value);
        } catch (const std::exception& error) {
            Fail(std::string(name) + ": " + error.what());
        }
    }
    template <ParsableField T>
    T Get(std::string_view name, T fallback) const {
        return Find(name) ? Get<T>(name) : fallback;
    }

    [[noreturn]] void Fail(std::string_view problem) const;
};
