/*
 * Works a parsed tree out into one of plain elements. ExpandInto is the centre: it checks
 * conditions, unrolls repeats and applies styles, then swaps a use or a piece for its body and
 * runs again on the result, so that bodies can use pieces themselves. Children are expanded only
 * once their parent is plain. Pieces and styles sit in one library that AddPieces has to fill
 * beforehand, and Shared builds templates on demand and keeps them there. Other templates are read
 * through the finder, so SetSourceFinder comes before both.
 */
#include "engine/templates/template_library.h"

#include "base/text.h"
#include "engine/templates/template.h"

#include <map>

namespace TemplateLibrary {
namespace {

using Elements = std::vector<XmlElement>;
using Parameters = std::vector<XmlElement::Attribute>;

// In ExpandInto each level counts, plain children and repeats as well as pieces and templates, so
// even a tree without any cycle has to stay within this depth.
constexpr int kDeepestNesting = 100;

struct Library {
    Delegate<std::optional<Source>(const std::string&)> finder;
    std::map<std::string, XmlElement, std::less<>> pieces, styles;
    /// Null while it is being built.
    std::map<std::string, std::unique_ptr<Template>> shared;
};

/// Never destroyed, like the scene that holds the prototypes.
Library& library() {
    static Library& instance = *new Library;
    return instance;
}

Source FindSource(const std::string& name) {
    std::optional<Source> source = library().finder(name);
    if (!source) throw ContentError("there is no template " + name);
    return *std::move(source);
}

/// Fills "{name}" throughout. An attribute that comes out empty is dropped, so an unset parameter sets nothing.
void Substitute(XmlElement& element, const Parameters& parameters) {
    std::erase_if(element.attributes, [&](XmlElement::Attribute& attribute) {
        if (!Contains(attribute.value, "{")) return false;
        // The parameters are filled in one after another, so a value that itself contains a later
        // parameter in braces is filled in too.
        for (const auto& [name, value] : parameters)
            attribute.value = ReplaceAll(attribute.value, "{" + name + "}", value);
        // An empty "if" has to stay: PassesConditions takes a missing one as a yes, so dropping it
        // would let the element through.
        return Trim(attribute.value).empty() && attribute.name != "if";
    });
    for (XmlElement& child : element.children) Substitute(child, parameters);
}

/// Puts the given children in place of the `<Slot>` that each asks for, and takes those off the list.
void FillSlots(XmlElement& element, Elements& given) {
    Elements children;
    for (XmlElement& child : element.children) {
        if (child.tag != "Slot") {
            FillSlots(child, given);
            children.push_back(std::move(child));
            continue;
        }
        // A slot can pass its guests on: with name="a" and slot="b" it takes the children marked
        // "a" and marks them "b", for a slot of the piece around it. A slot without a name takes
        // the children without a mark. The slot element itself goes, filled or not.
        const std::string slot = child.Take("name"), onward = child.Take("slot");
        std::erase_if(given, [&](XmlElement& guest) {
            if (guest.Get<std::string>("slot", "") != slot) return false;
            guest.Take("slot");
            if (!onward.empty()) guest.Set("slot", onward);
            children.push_back(std::move(guest));
            return true;
        });
    }
    element.children = std::move(children);
}

/// `body` as `use` asks for it: with its attributes on the root and its children in the slots, or else at the end.
XmlElement Customise(XmlElement body, XmlElement use) {
    for (auto& [name, value] : use.attributes) {
        const std::string* own = body.Find(name);
        // These hold lists of words, so both sides count: script="A" on the body and script="B" on
        // the use give "A B". For other attributes the use wins.
        const bool addsUp = own && (name == "script" || name == "bind" || name == "style");
        body.Set(name, addsUp ? *own + " " + value : value);
    }
    FillSlots(body, use.children);
    // A child whose slot was not found also lands here with its mark still on, which ExpandInto
    // reports once the element is plain.
    body.children.insert(body.children.end(), use.children.begin(), use.children.end());
    // Messages about the result then point to where it was used.
    body.place = use.place;
    return body;
}

// The attributes of a piece are its parameters with their defaults. For a piece with icon="x", a
// use with icon="y" pos="1 2" turns "{icon}" into "y". The icon is taken off the use, so that only
// pos lands on the root of the body.
XmlElement ApplyPiece(const XmlElement& piece, XmlElement use) {
    Parameters parameters = piece.attributes;
    for (auto& [name, value] : parameters) {
        if (use.Find(name)) value = use.Take(name);
    }
    // AddPieces has made sure that a piece holds exactly one element.
    XmlElement body = piece.children.front();
    Substitute(body, parameters);
    return Customise(std::move(body), std::move(use));
}

XmlElement ApplyUse(XmlElement use) {
    const std::string name = use.Take("template");
    const std::optional<Source> source = library().finder(name);
    if (!source) use.Fail("there is no template " + name);
    XmlElement body = XmlElement::Parse(source->xml, source->fileName);
    // The root is named after the template unless its XML has a name. A name on the use replaces
    // either in Customise.
    if (!body.Find("name")) body.Set("name", name);
    return Customise(std::move(body), std::move(use));
}

/// Styles give defaults: a later one wins over an earlier, and the element's own attributes over all.
void ApplyStyles(XmlElement& element, int depth) {
    if (depth > kDeepestNesting) element.Fail("a style is built on itself");
    XmlElement merged;
    for (const std::string& name : Words(element.Take("style"))) {
        // A style made for this tag goes before a general one of the same name.
        auto found = library().styles.find(element.tag + "." + name);
        if (found == library().styles.end()) found = library().styles.find(name);
        if (found == library().styles.end()) element.Fail("there is no style " + name);
        XmlElement style = found->second;
        // Styles that this one is built on are then looked up for the element's tag as well.
        style.tag = element.tag;
        ApplyStyles(style, depth + 1);
        for (auto& [key, value] : style.attributes) merged.Set(key, std::move(value));
    }
    // If style="a b", where a sets size 1 and color 2, b sets color 3 and the element itself sets
    // size 4, the result is size 4 and color 3.
    for (auto& [key, value] : element.attributes) merged.Set(key, std::move(value));
    element.attributes = std::move(merged.attributes);
}

// Only blank text and "false" count as a no, so "0" is a yes.
bool IsTruthy(std::string_view value) {
    return !Trim(value).empty() && value != "false";
}

bool PassesConditions(XmlElement& element) {
    const bool wanted = !element.Find("if") || IsTruthy(element.Take("if"));
    return !IsTruthy(element.Take("unless")) && wanted;
}

void ExpandInto(Elements& out, XmlElement element, int depth);

/// `<Repeat n="1 2 3" icon="a b c">`: the children once for each item of the lists, which go in step.
void ExpandRepeat(Elements& out, const XmlElement& repeat, int depth) {
    std::vector<Parameters> rounds;
    for (const auto& [name, list] : repeat.attributes) {
        const std::vector<std::string> items = ListItems(list);
        if (!rounds.empty() && rounds.size() != items.size()) repeat.Fail("the lists differ in length");
        rounds.resize(items.size());
        for (size_t i = 0; i < items.size(); ++i) rounds[i].push_back({name, items[i]});
    }
    for (const Parameters& round : rounds) {
        for (XmlElement child : repeat.children) {
            // Filling in comes before expansion, so conditions, piece parameters and the lists of
            // an inner repeat can all depend on the round.
            Substitute(child, round);
            ExpandInto(out, std::move(child), depth + 1);
        }
    }
}

void ExpandInto(Elements& out, XmlElement element, int depth) {
    if (depth > kDeepestNesting) element.Fail("a piece or template contains itself");
    // Comes first because it takes "if" and "unless" off the element. A repeat would otherwise
    // read them as lists.
    if (!PassesConditions(element)) return;
    if (element.tag == "Repeat") return ExpandRepeat(out, element, depth);

    // "::Button" is the component even where a piece has its name, so that the piece can be built on it.
    const auto piece = library().pieces.find(element.tag);
    // The prefix goes only after the lookup. Any sooner, a piece Button built on "::Button" would
    // find itself again without end.
    if (element.tag.starts_with("::")) element.tag.erase(0, 2);
    ApplyStyles(element, 0);
    if (element.tag == "Use") return ExpandInto(out, ApplyUse(std::move(element)), depth + 1);
    if (piece != library().pieces.end())
        return ExpandInto(out, ApplyPiece(piece->second, std::move(element)), depth + 1);

    if (element.Find("slot")) element.Fail("the piece around it has no slot " + element.Get("slot"));
    Elements children;
    for (XmlElement& child : element.children) ExpandInto(children, std::move(child), depth + 1);
    element.children = std::move(children);
    out.push_back(std::move(element));
}

} // namespace

void SetSourceFinder(Delegate<std::optional<Source>(const std::string&)> finder) {
    library().finder = std::move(finder);
}

void AddPieces(const XmlElement& pieces) {
    for (XmlElement entry : pieces.children) {
        std::string name = entry.Take("name");
        if (name.empty()) entry.Fail("it has no name");
        if (entry.tag == "Style") {
            // A style big for Button is kept as "Button.big", the key that ApplyStyles tries
            // first.
            if (entry.Find("for")) name = entry.Take("for") + "." + name;
        } else if (entry.tag != "Piece" || entry.children.size() != 1) {
            entry.Fail("expected a <Style>, or a <Piece> around one element");
        }
        auto& shelf = entry.tag == "Style" ? library().styles : library().pieces;
        const auto [first, isNew] = shelf.try_emplace(name, entry);
        // Taking in the same entry from the same place again is allowed and changes nothing.
        if (!isNew && first->second.place != entry.place)
            entry.Fail(name + " is already defined at " + first->second.place);
    }
}

void Clear() {
    library().pieces.clear();
    library().styles.clear();
    // References that Shared has handed out are dead after this.
    library().shared.clear();
}

XmlElement Expand(const XmlElement& root) {
    Elements expanded;
    ExpandInto(expanded, root, 0);
    // A condition can leave no root at all, and a repeat at the root can leave several.
    if (expanded.size() != 1) root.Fail("a template has exactly one root");
    return std::move(expanded.front());
}

const Template& Shared(const std::string& name) {
    auto& shared = library().shared;
    // The empty entry marks the template as being built. If building it asks for the same name
    // again, the inner call finds the mark and throws below. Nested calls may add other entries,
    // which leaves this map iterator valid.
    const auto [entry, isNew] = shared.try_emplace(name);
    if (isNew) {
        try {
            const Source source = FindSource(name);
            entry->second = std::make_unique<Template>(source.xml, name, source.fileName);
        } catch (const std::exception&) {
            // Without this the mark would stay, and a later call would report a self-reference
            // instead of trying again.
            shared.erase(entry);
            throw;
        }
    }
    if (!entry->second) throw ContentError("the template " + name + " refers to itself");
    return *entry->second;
}

} // namespace TemplateLibrary
