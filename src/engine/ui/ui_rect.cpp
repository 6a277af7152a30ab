/*
 * Sizes and places UI elements lazily: setters mark an element and its ancestors dirty, and
 * getters such as rect() call LayOut to catch up. LayOut begins at the topmost rectangle of the
 * parent chain. From there places are handed down, as Resize arranges the children through a
 * layout or hangs them from their anchors, while sizes are asked of the content through
 * ContentSize. During a pass LayOut returns at once, so code that runs inside it reads what has
 * been placed so far.
 */
#include "engine/ui/ui_rect.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace {

/// Measures that are read in the middle of a pass must not start another.
bool layingOut = false;

Layout* EnabledLayout(Node& node) {
    Layout* layout = node.PeekComponent<Layout>();
    return layout && layout->enabled() ? layout : nullptr;
}

float Limit(float length, float least, float most) {
    // The least length wins when the limits cross: Limit(5, 10, 8) is 10.
    return std::max(least, std::min(length, most));
}

} // namespace

UiRect& UiRect::Of(Node& node) {
    return *node.GetOrAddComponent<UiRect>();
}

Rect UiRect::rect() {
    LayOut();
    return placedRect();
}

Rect UiRect::placedRect() const {
    return AlignWithin({}, m_PlacedSize, pivot());
}

std::array<Vec2, 4> UiRect::worldCorners() {
    const Rect local = rect();
    const Affine toWorld = node().localToWorld();
    // From the lowest corner along y first, then round the rectangle.
    return {toWorld.Point(local.min()), toWorld.Point({local.x, local.max().y}), toWorld.Point(local.max()),
            toWorld.Point({local.max().x, local.y})};
}

Rect UiRect::worldRect() {
    const Rect local = rect();
    return MapRect(node().localToWorld(), local);
}

Camera* UiRect::camera() const {
    const Canvas* canvas = Canvas::Of(node());
    // The root canvas decides the layer, so a nested element on another layer is still seen
    // through the same camera.
    return Camera::ForLayer(canvas ? canvas->rootCanvas().node().layer() : node().layer());
}

Rect UiRect::screenRect() {
    const Camera* view = camera();
    return MapRect(view ? view->worldToScreen() : Affine(), worldRect());
}

Vec2 UiRect::ScreenToLocalPoint(Vec2 screenPoint) {
    LayOut();
    const Camera* view = camera();
    return node().localToWorld().Inverse().Point(view ? view->ScreenToWorldPoint(screenPoint) : screenPoint);
}

Vec2 UiRect::anchorMin() const {
    return m_Anchor.value_or(Anchor()) * (Vec2{1, 1} - m_Fill);
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    // The anchor is kept as a share of the room that the span leaves. From 0.2 to 0.6 the span is
    // 0.4 and the anchor 0.2 / 0.6, which anchorMin turns back into 0.2. A full span leaves no
    // room, and 0.5 avoids the division by zero.
    const auto anchorOf = [](float low, float span) { return span < 1 ? low / (1 - span) : 0.5f; };
    // Fixed first, because a pivot that was never set follows the anchor and would move with it.
    m_Pivot = pivot();
    m_Fill = max - min;
    m_Anchor = Vec2{anchorOf(min.x, m_Fill.x), anchorOf(min.y, m_Fill.y)};
    MarkDirty();
}

Vec2 UiRect::pivot() const {
    return m_Pivot.value_or(m_Anchor.value_or(Anchor()));
}

void UiRect::SetPivot(Vec2 pivot) {
    m_Pivot = pivot;
    MarkDirty();
}

Vec2 UiRect::anchoredPosition() {
    LayOut();
    return node().localPosition().xy() - m_AnchorPoint;
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    const bool wasPlaced = m_PlacedPoint.has_value();
    MoveTo(m_AnchorPoint, position);
    // MoveTo records the point, so a pending layout does not take this for a move from outside.
    // Before the first placing the record stays empty, and positions go on counting as offsets
    // from the anchor.
    if (!wasPlaced) m_PlacedPoint.reset();
}

Vec2 UiRect::sizeDelta() {
    const Vec2 own = size();
    return {givenWidth().value_or(m_Fill.x > 0 ? 0 : own.x), givenHeight().value_or(m_Fill.y > 0 ? 0 : own.y)};
}

void UiRect::SetSizeDelta(Vec2 size) {
    SetWidth(size.x);
    SetHeight(size.y);
}

void UiRect::SetWidth(std::optional<float> width) {
    SplitSize();
    // Setting the same length again costs no new layout.
    if (std::exchange(m_Width, width) != width) MarkDirty();
}

void UiRect::SetHeight(std::optional<float> height) {
    SplitSize();
    if (std::exchange(m_Height, height) != height) MarkDirty();
}

void UiRect::SplitSize() {
    // Both lengths are read before m_Size is dropped, so that setting one keeps the other.
    m_Width = givenWidth();
    m_Height = givenHeight();
    m_Size.reset();
}

UiRect* UiRect::parentRect() const {
    return node().parent() ? node().parent()->PeekComponent<UiRect>() : nullptr;
}

void UiRect::MarkDirty() {
    // An ancestor's size may depend on this one, so the measurements kept all the way up are out
    // of date as well.
    for (UiRect* rect = this; rect; rect = rect->parentRect()) {
        rect->Invalidate();
        rect->m_Measurements.clear();
    }
}

void UiRect::Invalidate() {
    // Noted only on the first call since the last layout. A second call would otherwise record a
    // position set in between, and HangFromAnchor could no longer tell that the element was moved.
    if (!m_Dirty) m_PlacedPoint = node().localPosition().xy();
    m_Dirty = true;
}

void UiRect::LayOut() {
    if (layingOut) return;
    UiRect* parent = parentRect();
    if (parent) parent->LayOut();
    // By now the parent has placed this, unless there is none or this is inactive.
    if (!m_Dirty) return;

    struct Pass {
        Pass() { layingOut = true; }
        // The destructor clears the flag even when measuring throws; otherwise no later layout
        // would run.
        ~Pass() { layingOut = false; }
    } pass;
    HangFromAnchor(parent);
}

Vec2 UiRect::ContentSize(float maxWidth) {
    for (const Measurement& known : m_Measurements) {
        // Kept for each width until MarkDirty clears them, as one pass may ask for the same width
        // several times.
        if (known.maxWidth == maxWidth) return known.size;
    }
    Layout* layout = EnabledLayout(node());
    std::optional<Vec2> size = layout ? layout->Measure(maxWidth) : std::nullopt;
    if (!size) {
        auto* content = node().PeekComponent<UiContent>();
        size = content ? content->Measure(maxWidth) : Vec2{};
    }
    m_Measurements.push_back({maxWidth, *size});
    return *size;
}

Vec2 UiRect::SizeWithin(Vec2 room, Vec2 span) {
    // On an axis that the element itself fills, a given length adds to the span.
    const auto known = [](std::optional<float> given, float room, float span, float ownSpan) -> std::optional<float> {
        // With half of a room of 200 and a given length of 10, the result is 110. When no span is
        // passed, the length is left to the content. An element that does not fill by itself but
        // is stretched by its slot takes the share of the room, and its given length is ignored.
        if (ownSpan > 0) return span > 0 ? std::optional(room * span + given.value_or(0)) : std::nullopt;
        return span > 0 ? room * span : given;
    };
    const std::optional<float> width = known(givenWidth(), room.x, span.x, m_Fill.x);
    const std::optional<float> height = known(givenHeight(), room.y, span.y, m_Fill.y);
    // Content is measured only when a length is still open. The width is settled first, because
    // the height of wrapped text follows from it.
    const Vec2 content = width && height ? Vec2{} : ContentSize(Limit(width.value_or(room.x), m_MinWidth, m_MaxWidth));
    return {Limit(width.value_or(content.x), m_MinWidth, m_MaxWidth),
            Limit(height.value_or(content.y), m_MinHeight, m_MaxHeight)};
}

Vec2 UiRect::Measure(float maxWidth) {
    // A share of an unbounded width means nothing, so the content decides there. At 300 with
    // margins of 20, a full fill takes 280 and reports 300.
    const Vec2 span{maxWidth < kUnbounded ? m_Fill.x : 0, 0};
    return SizeWithin({maxWidth - m_Margin.total().x, 0}, span) + m_Margin.total();
}

void UiRect::PlaceInSlot(const Rect& slot, Vec2 span, Vec2 alignment) {
    const Rect room = m_Margin.Shrink(slot);
    const Vec2 size = SizeWithin(room.size(), span);
    // The node's position is its pivot, not its corner. The slot's point becomes the anchor point
    // with no offset, so anchoredPosition reads as zero afterwards.
    MoveTo(AlignWithin(room, size, alignment).min() + size * pivot(), {});
    Resize(size);
}

void UiRect::HangFromAnchor(const UiRect* parent) {
    const Rect room = parent ? m_Margin.Shrink(parent->placedRect()) : Rect{};
    // In a room 200 wide from -100, an anchor from 0.2 to 0.6 with a pivot of 0.5 gives -100 + 200
    // * 0.4 = -20.
    const Vec2 anchorPoint = room.min() + room.size() * (anchorMin() + m_Fill * pivot());
    const Vec2 position = node().localPosition().xy();
    // A position that was set while this layout was pending is meant as it stands, wherever the anchor now lies.
    const bool wasMoved = m_Dirty && m_PlacedPoint && *m_PlacedPoint != position;
    // An element at 110 with its anchor at 100 goes to 160 when the anchor moves to 150. If it was
    // moved to 110 while the layout was pending, it stays at 110.
    MoveTo(anchorPoint, position - (wasMoved ? anchorPoint : m_AnchorPoint));
    Resize(SizeWithin({m_Fill.x > 0 ? room.width : kUnbounded, room.height}, m_Fill));
}

void UiRect::MoveTo(Vec2 anchorPoint, Vec2 offset) {
    m_AnchorPoint = anchorPoint;
    m_PlacedPoint = anchorPoint + offset;
    if (node().localPosition().xy() != *m_PlacedPoint) {
        node().SetLocalPosition({*m_PlacedPoint, node().localPosition().z});
    }
}

void UiRect::Resize(Vec2 size) {
    // An unchanged, clean element ends the descent here. Nothing below is missed, since MarkDirty
    // also marks every rectangle above the one that changed.
    if (!m_Dirty && size == m_PlacedSize) return;
    m_Dirty = false;
    // Stored before the children are placed, because they hang from placedRect().
    m_PlacedSize = size;

    Layout* layout = EnabledLayout(node());
    if (layout) layout->Arrange(placedRect());
    for (const auto& child : node().children()) {
        UiRect* rect = child->PeekComponent<UiRect>();
        if (!rect) continue;
        if (!child->activeSelf()) {
            // Not placed while inactive, but marked, so that its own LayOut places it when it is
            // asked.
            rect->Invalidate();
        } else if (!layout || !rect->flows()) {
            // Under a layout only the children that do not flow hang from their anchors; the
            // others are left to Arrange.
            rect->HangFromAnchor(this);
        }
    }
}
