// A file under content/, and the errors that point into it.
#pragma once

#include "base/files.h"
#include "base/text.h"
#include "base/xml.h"

#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
class xml_node;
} // namespace pugi

namespace Pack {

using Path = std::filesystem::path;

/// Reads as a compiler's message: "file:line: what is wrong".
inline ContentError Mistake(const std::string& place, const std::string& message) {
    return ContentError(place + ": " + message);
}

struct SourceFile {
    explicit SourceFile(const Path& path);

    /// "file:line", for messages.
    std::string Place(int line) const;
    std::string Place(const pugi::xml_node& element) const;
    void ParseXml(pugi::xml_document& document) const;

    Path path;
    std::string text;
};

/// The files at any depth below `folder` that end in `extension` (all, when it is empty), sorted.
std::vector<Path> FilesUnder(const Path& folder, std::string_view extension = {});

} // namespace Pack
