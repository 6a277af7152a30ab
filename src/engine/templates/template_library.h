#pragma once

#include "base/delegate.h"
#include "base/xml.h"

#include <optional>
#include <string>

class Template;

/// What templates share: pieces, styles, and each other.
namespace TemplateLibrary {

struct Source {
    std::string xml, fileName;
};

/// Where `<Use template="Name">` and "@Name" find another template.
void SetSourceFinder(Delegate<std::optional<Source>(const std::string& name)> finder);

/// Takes in the `<Piece>` and `<Style>` children of a `<Pieces>` element. Throws `ContentError` for a name given twice.
void AddPieces(const XmlElement& pieces);
/// Forgets all pieces, styles and shared templates.
void Clear();

/// The same tree with every piece, style, `<Use>`, `<Repeat>` and condition worked out. Throws `ContentError`.
XmlElement Expand(const XmlElement& root);

/// The template that "@name" stands for. It is kept for good, since copies go on pointing at its prototype.
const Template& Shared(const std::string& name);

} // namespace TemplateLibrary
