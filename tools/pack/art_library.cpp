/*
 * Rewrites SVG elements so that pieces of several files can stand in one drawing without their ids
 * or styles clashing. Opening a file indexes its ids and prepares its scope and style once.
 * Extract writes the wanted element, and Select follows the ids that the markup refers to, through
 * FindPiece, into the same or another file. FragmentWriter does the renaming and records which ids
 * were defined and needed, which is what Select works from.
 */
#include "art_library.h"

#include <fmt/format.h>

#include <algorithm>

namespace Pack {
namespace {

/// Joins a file's name to an id of that file.
constexpr std::string_view kIdJoint = "--";

// The ampersand goes first; later it would also hit the entities that the other two pairs have
// just made.
std::string Escape(const std::string& text) {
    return Substitute(text, {{"&", "&amp;"}, {"<", "&lt;"}, {"\"", "&quot;"}});
}

/// Writes elements of one file out again, with every id made unique over all files.
class FragmentWriter {
public:
    explicit FragmentWriter(const ArtLibrary::File& file, Substitutions substitutions = {})
        : m_File(file), m_Substitutions(std::move(substitutions)) {}

    void WriteNode(pugi::xml_node node) {
        if (node.type() != pugi::node_element) {
            result.markup += Escape(Substitute(node.value(), m_Substitutions));
            return;
        }
        result.markup += fmt::format("<{}", node.name());
        for (const pugi::xml_attribute attribute : node.attributes()) WriteAttribute(node, attribute);
        result.markup += '>';
        for (const pugi::xml_node child : node.children()) WriteNode(child);
        result.markup += fmt::format("</{}>", node.name());
    }

    // The group is left open: Extract puts the pieces after it and then closes it.
    void WriteScope(pugi::xml_node root) {
        static const std::set<std::string_view> kOfTheCanvas = {"width", "height", "viewBox", "version",
                                                                "id",    "class",  "x",       "y"};
        result.markup += fmt::format(R"(<g class="from-{}")", m_File.name);
        for (const pugi::xml_attribute attribute : root.attributes())
            if (!kOfTheCanvas.contains(attribute.name())) WriteAttribute(root, attribute);
        result.markup += '>';
    }

    /// Confines each rule to the elements of its own file.
    void WriteStyle(pugi::xml_node style) {
        std::string sheet = Escape(QualifyUrls(style.text().get(), style));
        // Comments go before the split, as a brace or comma inside one would be taken for part of
        // a rule. One that is not closed is cut to the end of the sheet.
        for (size_t start = 0; (start = sheet.find("/*")) != std::string::npos;)
            sheet.erase(start, std::min(sheet.find("*/", start), sheet.size()) + 2 - start);
        result.markup += "<style>";
        for (const std::string& rule : Split(sheet, '}')) {
            const size_t body = rule.find('{');
            if (body == std::string::npos) continue;
            // In a file named tree, the rule .a,.b{fill:red} becomes .from-tree .a,.from-tree
            // .b{fill:red}, which matches only inside the group that WriteScope opens.
            const std::string scope = ".from-" + m_File.name + " ";
            result.markup += scope + Substitute(rule.substr(0, body), {{",", "," + scope}}) + rule.substr(body) + "}";
        }
        result.markup += "</style>";
    }

    ArtLibrary::Fragment result;

private:
    void WriteAttribute(pugi::xml_node element, pugi::xml_attribute attribute) {
        std::string_view name = attribute.name();
        if (name.starts_with("data-") || name.starts_with("xmlns")) return;
        std::string value = Substitute(attribute.value(), m_Substitutions);
        if (name == "id") {
            value = fmt::format("{}{}{}", m_File.name, kIdJoint, value);
            result.defines.insert(value);
        } else if (name == "href" || name == "xlink:href") {
            // Namespace declarations are dropped above, so the xlink prefix would be undeclared in
            // the result.
            name = "href";
            value = Qualify(value, element);
        } else {
            value = QualifyUrls(value, element);
        }
        result.markup += fmt::format(R"( {}="{}")", name, Escape(value));
    }

    // In tree.svg, #leaf becomes #tree--leaf and rock.svg#moss becomes #rock--moss. The first
    // element to need an id is kept, to give a mistake its place in the source.
    std::string Qualify(const std::string& reference, pugi::xml_node element) {
        const size_t hash = reference.find('#');
        if (hash == std::string::npos)
            throw Mistake(m_File.source.Place(element), "'" + reference + "' is not of the form file.svg#id");
        const std::string file = hash == 0 ? m_File.name : Path(reference.substr(0, hash)).stem().string();
        const std::string id = fmt::format("{}{}{}", file, kIdJoint, reference.substr(hash + 1));
        result.needs.emplace(id, element);
        return "#" + id;
    }

    std::string QualifyUrls(std::string text, pugi::xml_node element) {
        for (size_t start = 0; (start = text.find("url(", start)) != std::string::npos;) {
            start += 4;
            const size_t length = text.find(')', start) - start;
            const std::string reference = Substitute(text.substr(start, length), {{"'", ""}, {"\"", ""}});
            text.replace(start, length, Qualify(reference, element));
        }
        return text;
    }

    const ArtLibrary::File& m_File;
    Substitutions m_Substitutions;
};

// Of two elements with the same id, the first in document order is kept.
void IndexIds(ArtLibrary::File& file, pugi::xml_node element) {
    if (const pugi::xml_attribute id = element.attribute("id")) file.elementsById.emplace(id.value(), element);
    for (const pugi::xml_node child : element.children()) IndexIds(file, child);
}

} // namespace

// The pairs apply in order, each to the result of the one before, so a later pair can also change
// what an earlier one put in.
std::string Substitute(std::string text, const Substitutions& substitutions) {
    for (const auto& [from, to] : substitutions) text = ReplaceAll(text, from, to);
    return text;
}

/// What one drawing has gathered so far: the markup of each file's pieces, by the file's name.
struct ArtLibrary::Selection {
    std::set<std::string> ids;
    std::map<std::string, std::string> markup;
};

ArtLibrary::File::File(const Path& path) : source(path), name(path.stem()) {
    source.ParseXml(document);
    const pugi::xml_node root = document.document_element();
    IndexIds(*this, root);

    FragmentWriter scopeWriter(*this);
    scopeWriter.WriteScope(root);
    scope = std::move(scopeWriter.result);

    FragmentWriter styleWriter(*this);
    for (const pugi::xpath_node& sheet : root.select_nodes("style | defs/style")) styleWriter.WriteStyle(sheet.node());
    style = std::move(styleWriter.result);
}

// The stem is both the key of a file and the prefix of its ids, so two files may not share one.
ArtLibrary::ArtLibrary(const Path& folder) {
    for (const Path& path : FilesUnder(folder, ".svg"))
        if (const auto [other, added] = m_Paths.emplace(path.stem(), path); !added)
            throw Mistake(path, "has the same name as " + other->second.string());
}

const ArtLibrary::File& ArtLibrary::Open(const Path& path) {
    // A null entry means not read yet; if reading throws, it stays null and the next call tries
    // again.
    std::unique_ptr<File>& file = m_Files[path.stem()];
    if (!file) file = std::make_unique<File>(path);
    return *file;
}

const ArtLibrary::Piece& ArtLibrary::FindPiece(const std::string& id, const File& user, pugi::xml_node usedAt) {
    if (const auto known = m_Pieces.find(id); known != m_Pieces.end()) return known->second;

    // The split is at the first joint: tree--leaf--2 is the id leaf--2 of tree. A file's own name
    // must therefore not contain the joint.
    const size_t joint = id.find(kIdJoint);
    const std::string fileName = id.substr(0, joint);
    const std::string localId = id.substr(joint + kIdJoint.size());
    if (fileName != user.name && !m_Paths.contains(fileName))
        throw Mistake(user.source.Place(usedAt), "there is no " + fileName + ".svg");
    const File& file = fileName == user.name ? user : Open(m_Paths.at(fileName));
    const auto element = file.elementsById.find(localId);
    if (element == file.elementsById.end())
        throw Mistake(user.source.Place(usedAt), fmt::format("{}.svg has no piece '{}'", fileName, localId));

    // No substitutions here: the piece is cached for later drawings, whatever values each one
    // fills in.
    FragmentWriter writer(file);
    writer.WriteNode(element->second);
    return m_Pieces[id] = {&file, std::move(writer.result)};
}

void ArtLibrary::Select(const File& file, const Fragment& fragment, Selection& selection) {
    // Marking the ids before following the needs ends the recursion when pieces refer to each
    // other in a circle.
    selection.ids.insert(fragment.defines.begin(), fragment.defines.end());
    // The first fragment of a file brings its style sheet along, with whatever the sheet and the
    // root's attributes refer to. The entry is in place before the inner calls, so they skip this
    // block.
    if (selection.markup.emplace(file.name, file.style.markup).second) {
        Select(file, file.scope, selection);
        Select(file, file.style, selection);
    }
    for (const auto& [id, usedAt] : fragment.needs) {
        if (selection.ids.contains(id)) continue;
        const Piece& piece = FindPiece(id, file, usedAt);
        Select(*piece.file, piece.fragment, selection);
        selection.markup[piece.file->name] += piece.fragment.markup;
    }
}

std::string ArtLibrary::Extract(const File& file, pugi::xml_node element, const Substitutions& substitutions) {
    FragmentWriter writer(file, substitutions);
    writer.WriteNode(element);
    Selection selection;
    Select(file, writer.result, selection);

    std::string markup = "<defs>";
    // The file has to come from Open, or it is not found here. The map's order by file name keeps
    // the output the same from run to run.
    for (const auto& [fileName, pieces] : selection.markup)
        markup += m_Files.at(fileName)->scope.markup + pieces + "</g>";
    return markup + "</defs>" + file.scope.markup + writer.result.markup + "</g>";
}

} // namespace Pack
