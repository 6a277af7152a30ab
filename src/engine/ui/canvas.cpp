/*
 * Paints canvases and finds what a screen point hits by walking the same trees in opposite
 * directions: PaintTree goes from back to front, HitSearch from the last child to the first, so
 * that what is painted last is hit first. Both enter children through Enter, which keeps out
 * inactive nodes and canvases that sort themselves. Such a canvas starts walks of its own in Draw
 * and HitTest, and there takes over the alpha and blocking of the groups above it. Raycasters are
 * listed while enabled and handed out front first.
 */
#include "engine/ui/canvas.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/ui/pointer.h"

namespace {

constexpr float kTouchSize = 88;

std::vector<Raycaster*>& EnabledRaycasters() {
    static auto* raycasters = new std::vector<Raycaster*>; // Outlives the scene, whatever the order at exit.
    return *raycasters;
}

Affine LocalToParent(const Node& node) {
    return Affine::From(node.localPosition().xy(), node.localRotation(), node.localScale().xy());
}

template <class T, class Visit>
void ForEachEnabled(const Node& node, Visit visit) {
    // By index: a visit may add a component.
    for (std::size_t i = 0; i < node.components().size(); ++i) {
        Component* component = &*node.components()[i];
        if (auto* match = component->enabled() ? dynamic_cast<T*>(component) : nullptr) visit(*match);
    }
}

/// Whether a child is painted and pressed as a part of the canvas that its parent is on. Lays it out if so.
bool Enter(Node& child, bool parentHasRect) {
    if (!child.activeSelf()) return false;
    // A child canvas with its own sorting is painted by its own Draw, so entering it here would
    // paint it twice. One that is switched off hides all that lies below it.
    if (const Canvas* canvas = child.PeekComponent<Canvas>();
        canvas && (canvas->overrideSorting || !canvas->enabled())) {
        return false;
    }
    // A rect below a node without one starts a layout of its own. Below another rect it counts as
    // laid out along with its parent.
    if (UiRect* rect = parentHasRect ? nullptr : child.PeekComponent<UiRect>()) rect->LayOut();
    return true;
}

// The paint state is passed by value, so what BeginPaint changes in it holds for this node and its
// children but not for its siblings.
void PaintTree(Node& node, UiPaint paint, const Camera& camera) {
    ForEachEnabled<Widget>(node, [&](Widget& widget) { widget.BeginPaint(paint); });
    // At zero alpha the whole subtree is skipped, yet EndPaint below still runs, since a Mask has
    // pushed a clip by now that must be popped.
    if (paint.tint.a > 0) {
        paint.list.tint = paint.tint;
        ForEachEnabled<Widget>(node, [&](Widget& widget) { widget.Paint(paint); });
        ForEachEnabled<Renderer>(node, [&](Renderer& renderer) {
            if (renderer.DrawsSubtree() || renderer.leavesCanvas) return;
            paint.list.transform = paint.toScreen;
            renderer.Draw(paint.list, camera);
            // Keeps one renderer's blend mode from reaching the next.
            paint.list.blend = BlendMode::Normal;
        });
        const bool hasRect = node.PeekComponent<UiRect>();
        for (const auto& child : node.children()) {
            if (!Enter(*child, hasRect)) continue;
            PaintTree(*child, {paint.list, paint.toScreen * LocalToParent(*child), paint.pixelsPerUnit, paint.tint},
                      camera);
        }
    }
    // The children have left their own tint in the list.
    paint.list.tint = paint.tint;
    ForEachEnabled<Widget>(node, [&](Widget& widget) { widget.EndPaint(paint); });
}

/// Searches from the front. A control that was nearly hit wins over plain background, but not over a control hit.
struct HitSearch {
    /// True once the search is over.
    bool Visit(Node& node, Vec2 point) {
        bool open = true, catches = false, hasMargin = false;
        ForEachEnabled<Widget>(node, [&](const Widget& widget) {
            open = open && widget.LetsPointerIn(point);
            catches = catches || widget.CatchesPointer();
            hasMargin = hasMargin || widget.HasTouchMargin();
        });
        // One widget that keeps the pointer out closes the whole subtree, not just its own node.
        if (!open) return false;

        const UiRect* rect = node.PeekComponent<UiRect>();
        const auto& children = node.children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            // The point is carried into the child's space, so each rect is tested in local units,
            // whatever the rotation or scale.
            if (Enter(**child, rect) && Visit(**child, LocalToParent(**child).Inverse().Point(point))) return true;
        }
        // Filters come after the children, so they can only stop this node from catching the
        // point.
        ForEachEnabled<IRaycastFilter>(
            node, [&](IRaycastFilter& filter) { catches = catches && filter.IsRaycastLocationValid(screenPoint); });
        // A node whose widget catches the pointer needs a UiRect, since its rect is read here
        // without a check.
        return catches && Try(node, rect->placedRect(), point, hasMargin);
    }

    bool Try(Node& node, const Rect& rect, Vec2 point, bool hasMargin) {
        if (rect.Contains(point) && all) {
            all->push_back(&node);
            return false;
        }
        if (rect.Contains(point)) {
            // An earlier near miss may be on record. Plain background leaves it standing, while a
            // control hit outright replaces it, unless the near miss lies inside that control.
            // Either way the search ends here.
            if (!hit || (hasMargin && !hit->IsChildOf(node))) hit = &node;
            return true;
        }
        const Vec2 touchSize{std::max(rect.width, kTouchSize), std::max(rect.height, kTouchSize)};
        const Vec2 nearest{std::clamp(point.x, rect.x, rect.max().x), std::clamp(point.y, rect.y, rect.max().y)};
        // A rect of 40 by 100 can be pressed within an area of 88 by 100. Being close does not end
        // the search, because something further back may be hit outright. Of several near misses
        // the closest wins, and at equal distance the one in front.
        if (hasMargin && AlignWithin(rect, touchSize, Anchor()).Contains(point) && Distance(point, nearest) < miss) {
            hit = &node;
            miss = Distance(point, nearest);
        }
        return false;
    }

    Vec2 screenPoint;
    Node* hit = nullptr;
    float miss = kUnbounded;
    std::vector<Node*>* all = nullptr; ///< When set, gathers every node that the point lies on, and never stops.
};

/// What the groups above a canvas that sorts itself do to it.
std::pair<float, bool> InheritedAlphaAndBlocking(const Node& node) {
    float alpha = 1;
    bool blocks = true;
    for (const Node* above = node.parent(); above; above = above->parent()) {
        ForEachEnabled<CanvasGroup>(*above, [&](const CanvasGroup& group) {
            alpha *= group.alpha;
            blocks = blocks && group.blocksRaycasts;
        });
    }
    return {alpha, blocks};
}

// The sibling indices from the root down. Compared as vectors they follow the order of painting:
// {0, 2} comes before its child {0, 2, 1}, and both come before {0, 3}.
std::vector<int> TreePath(const Node& node) {
    std::vector<int> path;
    for (const Node* step = &node; step; step = step->parent()) path.insert(path.begin(), step->siblingIndex());
    return path;
}

} // namespace

Canvas* Canvas::Of(const Node& node) {
    for (const Node* step = &node; step; step = step->parent()) {
        if (Canvas* canvas = step->PeekComponent<Canvas>()) return canvas;
    }
    return nullptr;
}

Canvas* Canvas::parentCanvas() const {
    return node().parent() ? Of(*node().parent()) : nullptr;
}

const Canvas& Canvas::rootCanvas() const {
    const Canvas* parent = parentCanvas();
    return parent ? parent->rootCanvas() : *this;
}

bool Canvas::SortsItself() const {
    return overrideSorting || !parentCanvas();
}

void Canvas::WhenEnabled() {
    // Widgets have no use for a layer of their own, so a node that becomes a canvas may still be on the world's.
    if (const Canvas* parent = parentCanvas(); parent && node().layer() == 0) node().SetLayer(parent->node().layer());
}

float Canvas::TextDensity(const Camera& camera) const {
    const Node& root = rootCanvas().node();
    const float density = camera.pixelsPerUnit() * root.localToWorld().yAxis.Length();
    // Rounds up to the next half power of two: a density of 1.2 gives about 1.41, and 1.5 gives 2.
    // Glyphs stay the same while the zoom moves within a step, and the clamp keeps the result
    // between 0.25 and 4.
    if (root.PeekComponent<CanvasScaler>()) return density;
    // The world zooms smoothly; its glyphs are redrawn only in steps.
    return std::exp2(std::ceil(2 * std::log2(std::clamp(density, 0.25f, 4.0f))) / 2);
}

void Canvas::Draw(DrawList& list, const Camera& camera) {
    // Otherwise the canvas above paints this one as part of its own tree.
    if (!SortsItself()) return;
    UiRect::Of(node()).LayOut();
    const Color tint = Color::White().WithAlpha(InheritedAlphaAndBlocking(node()).first);
    PaintTree(node(), {list, camera.worldToScreen() * node().localToWorld(), TextDensity(camera), tint}, camera);
}

Node* Canvas::HitTest(Vec2 screenPoint) {
    if (!enabled() || !Camera::ForLayer(node().layer()) || !InheritedAlphaAndBlocking(node()).second) return nullptr;
    HitSearch search{screenPoint};
    search.Visit(node(), UiRect::Of(node()).ScreenToLocalPoint(screenPoint));
    return search.hit;
}

// A press just beside a button on a panel gives the button and then the panel: the full search
// gathers only the panel, and the button comes from HitTest.
std::vector<Node*> Canvas::HitTestAll(Vec2 screenPoint) {
    std::vector<Node*> hits;
    Node* const top = HitTest(screenPoint);
    if (!top) return hits;
    HitSearch search{.screenPoint = screenPoint, .all = &hits};
    search.Visit(node(), UiRect::Of(node()).ScreenToLocalPoint(screenPoint));
    // A control that was nearly hit is the one that the press is for.
    if (std::ranges::find(hits, top) == hits.end()) hits.insert(hits.begin(), top);
    return hits;
}

void CanvasScaler::Fit() {
    const Vec2 screen = Screen::size();
    // The smaller ratio lets the whole design area fit. On a screen twice as wide and three times
    // as high as the design, a unit is 2 pixels, and the canvas becomes as wide as the design but
    // 1.5 times as high.
    const float pixelsPerUnit = std::min(screen.x / Screen::DESIGN_WIDTH, screen.y / Screen::DESIGN_HEIGHT);
    // A screen without any area would lead to a division by zero.
    if (pixelsPerUnit <= 0) return;
    uiRect().SetSizeDelta(screen / pixelsPerUnit);
    if (const Camera* camera = Camera::ForLayer(node().layer())) {
        // Cancels the camera's own zoom, so that a canvas unit comes out at pixelsPerUnit pixels.
        const float scale = pixelsPerUnit / camera->pixelsPerUnit();
        node().SetLocalScale({scale, scale, 1});
        node().SetPosition(camera->node().position().xy());
    }
}

std::vector<Raycaster*> Raycaster::All() {
    const auto depthOf = [](const Raycaster* raycaster) {
        const Camera* camera = Camera::ForLayer(raycaster->node().layer());
        const Canvas* canvas = Canvas::Of(raycaster->node());
        return std::pair(camera ? camera->depth : 0, canvas ? canvas->order : 0);
    };
    std::vector<Raycaster*> all = EnabledRaycasters();
    std::ranges::sort(all, [&](const Raycaster* a, const Raycaster* b) {
        // Front first: by camera depth, then by the order of the nearest canvas, then by place in
        // the tree, where later nodes lie in front.
        return depthOf(a) != depthOf(b) ? depthOf(a) > depthOf(b) : TreePath(a->node()) > TreePath(b->node());
    });
    return all;
}

Node* Raycaster::Raycast(Vec2 screenPoint) const {
    Canvas* canvas = node().PeekComponent<Canvas>();
    return canvas ? canvas->HitTest(screenPoint) : nullptr;
}

std::vector<Node*> Raycaster::RaycastAll(Vec2 screenPoint) const {
    Canvas* canvas = node().PeekComponent<Canvas>();
    return canvas ? canvas->HitTestAll(screenPoint) : std::vector<Node*>();
}

void Raycaster::WhenEnabled() {
    EnabledRaycasters().push_back(this);
}

void Raycaster::WhenDisabled() {
    // The list holds bare pointers, so this has to happen before the raycaster is destroyed.
    std::erase(EnabledRaycasters(), this);
}

void Mask::BeginPaint(UiPaint& paint) {
    // The clip follows toScreen as it stands now, including what an earlier widget on the same
    // node has done to it, such as the sinking of a held button.
    paint.list.PushClip(MapRect(paint.toScreen, uiRect().placedRect()));
}

void Mask::EndPaint(const UiPaint& paint) {
    paint.list.PopClip();
}
