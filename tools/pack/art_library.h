// The SVG files under content/art, and the pieces that they lend each other as "file.svg#id".
#pragma once

#include "source_file.h"

#include <pugixml.hpp>

#include <map>
#include <memory>
#include <set>

namespace Pack {

/// Pairs such as {"{level}", "2"}, replaced wherever they stand in a drawing.
using Substitutions = std::vector<std::pair<std::string, std::string>>;

std::string Substitute(std::string text, const Substitutions& substitutions);

class ArtLibrary {
public:
    /// Markup whose ids carry their file's name, and the ids that it defines and refers to.
    struct Fragment {
        std::string markup;
        std::set<std::string> defines;
        std::map<std::string, pugi::xml_node> needs;
    };

    struct File {
        explicit File(const Path& path);

        SourceFile source;
        std::string name;
        pugi::xml_document document;
        std::map<std::string, pugi::xml_node> elementsById;
        /// The opening tag of a group that gives its children the root's attributes and style sheet.
        Fragment scope;
        Fragment style;
    };

    explicit ArtLibrary(const Path& folder);

    /// Files are read when first asked for: a preview is not held up by a mistake in another sheet.
    const File& Open(const Path& path);

    /// SVG markup that draws `element` with no other file: it holds exactly the pieces that the
    /// element uses, so it changes only when the picture does.
    std::string Extract(const File& file, pugi::xml_node element, const Substitutions& substitutions);

private:
    struct Piece {
        const File* file;
        Fragment fragment;
    };
    struct Selection;

    const Piece& FindPiece(const std::string& id, const File& user, pugi::xml_node usedAt);
    void Select(const File& file, const Fragment& fragment, Selection& selection);

    std::map<std::string, Path> m_Paths;
    std::map<std::string, std::unique_ptr<File>> m_Files;
    std::map<std::string, Piece> m_Pieces;
};

} // namespace Pack
