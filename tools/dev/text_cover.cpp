#include "dev/text_cover.h"

#include "dev/paint_order.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/world/world_ui.h"

#include <algorithm>
#include <map>
#include <set>

namespace TextFit {
namespace {

using PaintOrder::Kind;
using PaintOrder::Painted;

/// Through less than this, what lies below still shows.
constexpr float kOpaque = 0.9f;
/// Fainter than this is a shadow or a glow rather than a picture.
constexpr float kInk = 0.25f;
/// How far in from its edge, in design pixels, a picture may fade into a halo or a shadow.
constexpr float kRim = 8;
/// A share of a face that a thing of the world may cover.
constexpr float kFaceShare = 0.2f;

float Area(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.width * rect.height;
}

Rect Around(const Rect& one, const Rect& other) {
    return Rect::FromCorners({std::min(one.x, other.x), std::min(one.y, other.y)},
                             {std::max(one.max().x, other.max().x), std::max(one.max().y, other.max().y)});
}

bool Shares(const Rect& both, float slack) {
    return both.width > slack && both.height > slack;
}

/// Points spread evenly over a rectangle.
std::vector<Vec2> Samples(const Rect& rect) {
    constexpr int kAcross = 6, kDown = 3;
    std::vector<Vec2> points;
    for (int i = 0; i < kAcross; ++i)
        for (int j = 0; j < kDown; ++j)
            points.push_back({rect.x + rect.width * (i + 0.5f) / kAcross, rect.y + rect.height * (j + 0.5f) / kDown});
    return points;
}

bool Covers(const Painted& painted, const Rect& rect) {
    return std::ranges::all_of(Samples(rect), [&](Vec2 at) { return PaintOrder::AlphaAt(painted, at) >= kOpaque; });
}

bool Inks(const Painted& painted, const Rect& rect) {
    return std::ranges::any_of(Samples(rect), [&](Vec2 at) { return PaintOrder::AlphaAt(painted, at) >= kInk; });
}

std::string PathOf(const Painted& painted) {
    return painted.what->node().Path();
}

/// The text or picture of another panel, or of a thing in the world, that a text is painted on or under.
struct Cover {
    const std::vector<Painted>& painted;
    const std::map<const Component*, const ShownText*>& texts;
    float slack;
    float rim; ///< A picture's edge, where it fades into a halo or a shadow.
    std::set<const Painted*> veils;

    /// A see-through picture over the whole screen, such as the dimmer behind a dialog: what lies under it is put back
    /// behind what comes after, and is neither hidden nor spoilt by it.
    bool IsVeil(const Painted& over) const { return veils.contains(&over); }

    /// Whether it cannot be read for what is painted over it. What a panel's pictures hide is not a fault, unless they
    /// are see-through there, within their soft rim; and neither is what a veil puts behind.
    std::optional<std::string> Over(const Painted& self, const Rect& block, bool& isHidden) const {
        std::map<const Node*, std::vector<const Painted*>> byOwner;
        for (const Painted& over : painted) {
            if (over.turn <= self.turn || over.owner == self.owner || over.kind != Kind::Picture ||
                !Shares(block.Intersection(over.rect), slack))
                continue;
            if (IsVeil(over)) {
                isHidden = true;
                return std::nullopt;
            }
            byOwner[over.owner].push_back(&over);
        }
        std::optional<std::string> fault;
        for (const auto& [owner, pictures] : byOwner) {
            Rect bounds = pictures.front()->rect;
            for (const Painted* picture : pictures) bounds = Around(bounds, picture->rect);
            const Rect within{bounds.x + rim, bounds.y + rim, bounds.width - 2 * rim, bounds.height - 2 * rim};
            int seeThrough = 0, solid = 0;
            bool hidesAll = true;
            for (const Vec2 at : Samples(block)) {
                float clear = 1;
                for (const Painted* picture : pictures) clear *= 1 - PaintOrder::AlphaAt(*picture, at);
                hidesAll = hidesAll && 1 - clear >= kOpaque;
                if (!within.Contains(at)) continue;
                solid += 1 - clear >= kOpaque;
                seeThrough += 1 - clear >= kInk && 1 - clear < kOpaque;
            }
            if (hidesAll) {
                isHidden = true;
                return std::nullopt;
            }
            if (!fault && seeThrough > solid) fault = " is under the see-through picture " + PathOf(*pictures.front());
        }
        return fault;
    }

    /// What of another panel it is painted on, and can still be seen there.
    void On(const Painted& self, const ShownText& text, std::vector<std::string>& faults) const {
        for (const Painted& below : painted) {
            if (below.turn >= self.turn || below.owner == self.owner || !below.owner || below.kind == Kind::Face ||
                IsVeil(below))
                continue;
            const auto shown = texts.find(below.what);
            if (below.kind == Kind::Text && shown == texts.end()) continue;
            const Rect both = text.block.Intersection(below.kind == Kind::Text ? shown->second->block : below.rect);
            if (!Shares(both, slack) || (below.kind == Kind::Picture && !Inks(below, both)) ||
                IsHiddenBetween(below.turn, self.turn, both))
                continue;
            faults.push_back(text.name + (below.kind == Kind::Text ? " overlaps " + shown->second->name
                                                                   : " lies on the picture " + PathOf(below)));
        }
    }

    /// Whether a picture painted between the two hides the area, or puts what lies under it behind a veil.
    bool IsHiddenBetween(int from, int to, const Rect& area) const {
        return std::ranges::any_of(painted, [&](const Painted& between) {
            return between.turn > from && between.turn < to && between.kind == Kind::Picture &&
                   (IsVeil(between) || Covers(between, area));
        });
    }

    /// A thing of the world that shows words, with the picture that holds them, keeps off the face of its own figure.
    /// Others pass under it as they pass under the marks over the sect.
    void Faces(const Painted& self, const ShownText& text, std::vector<std::string>& faults) const {
        const Node* figure = nullptr;
        Rect plate = text.block;
        for (const Node* above = &text.text->node(); above && !figure; above = above->parent()) {
            if (const auto* image = above->PeekComponent<Image>(); image && image->sprite() && image->enabled())
                plate = Around(plate, image->uiRect().screenRect());
            if (const auto* follows = above->PeekComponent<Brask::WorldUIBindTransform>())
                figure = follows->followTransform().get();
            else if (above == self.owner)
                figure = PaintOrder::IsInWorld(*above) ? above->parent() : nullptr;
            if (above == self.owner) break;
        }
        if (!figure) return;
        for (const Painted& face : painted) {
            const bool isOwn = face.what->node().IsChildOf(*figure) || &face.what->node() == figure;
            if (face.kind == Kind::Face && isOwn && Area(plate.Intersection(face.rect)) > kFaceShare * Area(face.rect))
                faults.push_back(text.name + " covers the face of its figure " + PathOf(face));
        }
    }
};

} // namespace

std::vector<std::string> CoverFaults(const std::vector<ShownText>& texts, float slack) {
    const std::vector<Painted> painted = PaintOrder::Shown();
    std::map<const Component*, const ShownText*> byText;
    for (const ShownText& text : texts) byText.emplace(text.text, &text);
    const Rect screen = Rect::FromCorners({}, Screen::size());
    const float scale = std::min(screen.width / Screen::DESIGN_WIDTH, screen.height / Screen::DESIGN_HEIGHT);
    Cover cover{painted, byText, slack, kRim * scale, {}};
    for (const Painted& each : painted)
        if (each.kind == Kind::Picture && Area(each.rect.Intersection(screen)) >= Area(screen) - 1 &&
            !Covers(each, screen))
            cover.veils.insert(&each);

    std::vector<std::string> faults;
    for (const Painted& self : painted) {
        const auto text = byText.find(self.what);
        if (text == byText.end()) continue;
        bool isHidden = false;
        if (const auto fault = cover.Over(self, text->second->block, isHidden))
            faults.push_back(text->second->name + *fault);
        if (isHidden) continue;
        cover.On(self, *text->second, faults);
        cover.Faces(self, *text->second, faults);
    }
    return faults;
}

} // namespace TextFit
