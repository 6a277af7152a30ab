#include "dev/text_fit.h"

#include "dev/paint_order.h"
#include "dev/text_cover.h"

#include "base/text.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

/// Less than this, in design pixels, is rounding and the slack of a glyph's box rather than a fault.
constexpr float kSlack = 1.5f;
/// Less than this, in design pixels, is the rounding of a length.
constexpr float kRounding = 0.5f;
/// Two texts side by side closer than this share of a letter read as one.
constexpr float kLeastGap = 0.5f;

struct SetText {
    Ref<Text> text;
    const Node* screen;      ///< The top of its canvas's tree that it belongs to.
    Rect block;              ///< What can be seen of its letters, in screen pixels, y up.
    float letter = 0;        ///< The size of a letter, in screen pixels.
    bool isScrolled = false; ///< A list's edge cuts it, as it does any row that is scrolled half out.
};

float DesignScale() {
    return std::min(Screen::size().x / Screen::DESIGN_WIDTH, Screen::size().y / Screen::DESIGN_HEIGHT);
}

Rect ToScreen(UiRect& rect, const Rect& local) {
    const Rect from = rect.rect(), to = rect.screenRect();
    if (from.IsEmpty()) return {};
    const Vec2 scale{to.width / from.width, to.height / from.height};
    return {to.x + (local.x - from.x) * scale.x, to.y + (local.y - from.y) * scale.y, local.width * scale.x,
            local.height * scale.y};
}

bool Holds(const Rect& outer, const Rect& inner, float slack) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.max().x <= outer.max().x + slack &&
           inner.max().y <= outer.max().y + slack;
}

/// The panel, or the canvas of a thing in the world. Texts of one are measured against each other here, and against
/// those of others by the order in which they are painted.
const Node* ScreenOf(const Node& node) {
    return PaintOrder::OwnerOf(node);
}

bool IsFaded(const Node& node) {
    for (const Node* above = &node; above; above = above->parent())
        if (const CanvasGroup* group = above->PeekComponent<CanvasGroup>(); group && group->alpha < 0.05f) return true;
    return false;
}

bool IsListMask(const Node& node) {
    return node.PeekComponent<ScrollView>() || (node.parent() && node.parent()->PeekComponent<ScrollView>());
}

std::string Named(const SetText& set) {
    return fmt::format("{} \"{}\"", set.text->node().Path(), ReplaceAll(set.text->text(), "\n", " "));
}

/// The part of a rectangle that the masks above the node let be seen, in screen pixels; empty when none does.
/// `isScrolled` tells whether it was cut by the edge of a list, and `cut` gets any other mask that cuts it.
Rect Seen(const Node& node, Rect rect, float slack, bool& isScrolled, const Node*& cut) {
    for (const Node* above = node.parent(); above && !rect.IsEmpty(); above = above->parent()) {
        const Mask* mask = above->PeekComponent<Mask>();
        if (!mask || !mask->enabled()) continue;
        const Rect view = UiRect::Of(const_cast<Node&>(*above)).screenRect();
        if (Holds(view, rect, slack)) continue;
        if (IsListMask(*above))
            isScrolled = true;
        else
            cut = above;
        rect = rect.Intersection(view);
    }
    return rect;
}

/// Reports what is wrong with the text on its own; nothing when a mask hides it whole.
std::optional<SetText> Check(const Ref<Text>& text, float slack, std::vector<std::string>& faults) {
    const Node& node = text->node();
    const Node* screen = ScreenOf(node);
    if (!screen || Trim(text->text()).empty() || text->alpha() < 0.05f || IsFaded(node)) return std::nullopt;
    UiRect& rect = text->uiRect();
    const Text::Typeset typeset = text->typeset();
    const Rect whole = ToScreen(rect, typeset.block);
    SetText set{text, screen};
    const Node* cut = nullptr;
    set.block = Seen(node, whole, slack, set.isScrolled, cut);
    if (set.block.IsEmpty()) return std::nullopt;
    if (cut) faults.push_back(Named(set) + " is cut by " + cut->Path());
    set.letter = typeset.fontSize * rect.screenRect().height / rect.rect().height;
    if (const float design = set.letter / DesignScale(); design < TextFit::kSmallestLetter - kRounding)
        faults.push_back(fmt::format("{} is {:.1f} px", Named(set), design));
    // The world goes on past the screen's edge, and so may what it shows.
    const bool isInWorld = PaintOrder::IsInWorld(*screen);
    if (!set.isScrolled && !isInWorld && !Holds(Rect::FromCorners({}, Screen::size()), whole, slack))
        faults.push_back(Named(set) + " runs off the screen");
    if (!Holds(rect.screenRect(), whole, slack)) faults.push_back(Named(set) + " runs out of its rectangle");
    return set;
}

bool IsOneLetter(const SetText& set) {
    return DecodeUtf8(Trim(set.text->text())).size() <= 1;
}

/// Whether both are parts of one title, which a plaque may set a word or a letter at a time.
bool AreOneTitle(const SetText& one, const SetText& other) {
    for (const Node* above = one.text->node().parent(); above; above = above->parent())
        if (above->name() == "Title") return other.text->node().IsChildOf(*above);
    return false;
}

/// Texts of one screen that share ink, or stand so close on a line that they read as one. The letters of a sign set
/// one at a time, and the parts of one title, are meant to stand close; a single letter beside a longer text is not.
void CompareTexts(std::vector<SetText>& shown, float slack, std::vector<std::string>& faults) {
    for (auto one = shown.begin(); one != shown.end(); ++one)
        for (auto other = one + 1; other != shown.end(); ++other) {
            if (one->screen != other->screen) continue;
            const Rect both = one->block.Intersection(other->block);
            const float gap =
                std::max(one->block.x, other->block.x) - std::min(one->block.max().x, other->block.max().x);
            if (both.width > slack && both.height > slack)
                faults.push_back(Named(*one) + " overlaps " + Named(*other));
            else if (both.height > slack &&
                     gap + kRounding * DesignScale() < kLeastGap * std::min(one->letter, other->letter) &&
                     !(IsOneLetter(*one) && IsOneLetter(*other)) && !AreOneTitle(*one, *other))
                faults.push_back(Named(*one) + " runs into " + Named(*other));
        }
}

/// Whether the two are in different cells of one list, where nothing of one may lie on the other.
bool AreInOtherCells(const Node& one, const Node& other) {
    const Node* common = one.parent();
    while (common && !other.IsChildOf(*common)) common = common->parent();
    // Below the list's content, the common one is a cell that holds both.
    return common && common != &other && IsListMask(*common);
}

/// Pictures of another cell of the list whose edge a text crosses, as a button that hangs under one cell may cover
/// the next. A text wholly on a picture is its label.
void CompareArt(std::vector<SetText>& shown, float slack, std::vector<std::string>& faults) {
    for (const Ref<Image>& image : Scene::FindComponents<Image>()) {
        const Node& node = image->node();
        const Node* screen = ScreenOf(node);
        const bool draws = image->sprite() || image->color() != Color::White(); // else it is an empty box
        if (!image->enabled() || !draws || image->alpha() < 0.05f || !screen || IsFaded(node)) continue;
        bool isScrolled = false;
        const Node* cut = nullptr;
        const Rect seen = Seen(node, image->uiRect().screenRect(), slack, isScrolled, cut);
        for (SetText& set : shown) {
            if (set.screen != screen || !AreInOtherCells(set.text->node(), node)) continue;
            const Rect both = seen.Intersection(set.block);
            if (both.width > slack && both.height > slack && !Holds(seen, set.block, slack))
                faults.push_back(Named(set) + " crosses the picture " + node.Path());
        }
    }
}

} // namespace

std::vector<std::string> TextFit::Faults() {
    const float slack = kSlack * DesignScale();
    std::vector<std::string> faults;
    std::vector<SetText> shown;
    for (const Ref<Text>& text : Scene::FindComponents<Text>())
        if (text->enabled())
            if (std::optional<SetText> set = Check(text, slack, faults)) shown.push_back(std::move(*set));
    CompareTexts(shown, slack, faults);
    CompareArt(shown, slack, faults);
    std::vector<TextFit::ShownText> texts;
    texts.reserve(shown.size());
    for (const SetText& set : shown) texts.push_back({&*set.text, set.block, Named(set)});
    for (std::string& fault : TextFit::CoverFaults(texts, slack)) faults.push_back(std::move(fault));
    return faults;
}
