/*
 * Keeps a file's whole text in memory, so that a parse error or an XML element can be traced to
 * its line by counting the line feeds before its offset. An element's place is right only when its
 * document was parsed from this same text, as ParseXml does.
 */
#include "source_file.h"

#include <pugixml.hpp>

#include <algorithm>

namespace Pack {
namespace {

int LineAt(const std::string& text, std::ptrdiff_t offset) {
    const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
    return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

} // namespace

SourceFile::SourceFile(const Path& path) : path(path), text(Files::Read(path)) {}

std::string SourceFile::Place(int line) const {
    return path.string() + ":" + std::to_string(line);
}

std::string SourceFile::Place(const pugi::xml_node& element) const {
    return Place(LineAt(text, element.offset_debug()));
}

void SourceFile::ParseXml(pugi::xml_document& document) const {
    if (const auto result = document.load_buffer(text.data(), text.size()); !result)
        throw Mistake(Place(LineAt(text, result.offset)), result.description());
}

std::vector<Path> FilesUnder(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    if (!is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const bool hidden = entry.path().filename().string().starts_with('.');
        if (entry.is_regular_file() && !hidden && entry.path().string().ends_with(extension))
            files.push_back(entry.path());
    }
    // A directory walk has no specified order; sorting gives the callers the same one on each run.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace Pack
