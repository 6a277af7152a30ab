/*
 * Flattens what the cameras paint into one list and tells how opaque an entry is at a point. Shown
 * takes the renderers in the ScenePainter's order: plain ones go to Gatherer::World, a canvas that
 * sorts itself is walked down its tree, and other canvases are left to the walk of the canvas
 * above them. AlphaAt goes back to the component behind an entry and reads its pixels. The entries
 * hold plain pointers, so a list must be used before the scene changes.
 */
#include "dev/paint_order.h"

#include "engine/animation/skeleton/skeleton.h"
#include "engine/render/camera.h"
#include "engine/render/scene_painter.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/placement.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

#include <algorithm>

namespace PaintOrder {
namespace {

// Groups on one node multiply: enabled ones of 0.5 and 0.4 give 0.2. A node without any gives 1.
float GroupAlpha(const Node& node) {
    float alpha = 1;
    for (const auto& component : node.components())
        if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get()); group && group->enabled())
            alpha *= group->alpha;
    return alpha;
}

// Starts at the parent, because Gatherer::Canvas multiplies in the node's own groups; counting
// them here too would fade the node twice.
float AlphaAbove(const Node& node) {
    float alpha = 1;
    for (const Node* above = node.parent(); above; above = above->parent()) alpha *= GroupAlpha(*above);
    return alpha;
}

/// Whether a canvas paints the child in the parent's turn, as it does all but the canvases that sort themselves.
bool IsPaintedWithParent(const Node& child) {
    // A child that fails this is passed over with its whole branch. One that sorts itself is left
    // for Shown to start from, or it would be listed twice.
    const Canvas* canvas = child.PeekComponent<Canvas>();
    return child.activeSelf() && !(canvas && (canvas->overrideSorting || !canvas->enabled()));
}

// One turn counter runs through both methods, so a widget and a sprite can be compared. A node's
// graphics come before its children, which therefore lie over it.
struct Gatherer {
    /// A canvas paints its widgets down its tree, each clipped by the masks above it.
    void Canvas(Node& node, const Node* owner, Rect clip, float tint) {
        tint *= GroupAlpha(node);
        if (tint <= 0) return;
        // Masks get a loop of their own, so that one clips the graphics of its node even when it
        // comes after them among the components.
        for (const auto& component : node.components()) {
            auto* mask = dynamic_cast<Mask*>(component.get());
            if (mask && mask->enabled()) clip = clip.Intersection(mask->uiRect().screenRect());
        }
        for (const auto& component : node.components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (!graphic || !graphic->enabled()) continue;
            const Kind kind = dynamic_cast<Text*>(graphic) ? Kind::Text : Kind::Picture;
            // A graphic clipped out of sight still takes a turn, so turns rise but may have gaps
            // once Shown has dropped entries.
            shown.push_back({kind, graphic, owner, graphic->uiRect().screenRect().Intersection(clip), turn++, tint});
        }
        for (const auto& child : node.children())
            if (IsPaintedWithParent(*child)) Canvas(*child, owner, clip, tint);
    }

    void World(Renderer& renderer, const Camera& camera) {
        // The matrix on the right works first: from the renderer's own space to the world, then to
        // the screen.
        const Affine toScreen = camera.worldToScreen() * renderer.node().localToWorld();
        if (auto* sprite = dynamic_cast<SpriteRenderer*>(&renderer); sprite && sprite->sprite)
            shown.push_back({Kind::Picture, sprite, nullptr, MapRect(toScreen, sprite->bounds()), turn++});
        else if (auto* skeleton = dynamic_cast<Skeleton*>(&renderer))
            if (const std::optional<Rect> face = skeleton->SlotBounds("face"))
                shown.push_back({Kind::Face, skeleton, nullptr, MapRect(toScreen, *face), turn++});
    }

    std::vector<Painted> shown;
    int turn = 0;
};

/// Where a point of the screen lies in a rectangle, from (0,0) at its bottom left to (1,1) at its top right.
Vec2 FractionIn(const Rect& rect, Vec2 point) {
    return {(point.x - rect.x) / rect.width, (point.y - rect.y) / rect.height};
}

float SpriteAlphaAt(const SpriteRenderer& renderer, const Rect& rect, Vec2 point) {
    Vec2 fraction = FractionIn(rect, point);
    // Undoes the mirroring: what is seen at 0.2 from the left lies at 0.8 in the picture.
    if (renderer.flipX) fraction.x = 1 - fraction.x;
    if (renderer.flipY) fraction.y = 1 - fraction.y;
    return renderer.sprite->AlphaAt(fraction) * renderer.color.a;
}

/// The mesh as it is painted: each quad's corners, bottom left first and top right third.
float GraphicAlphaAt(Graphic& graphic, Vec2 point) {
    UiRect& rect = graphic.uiRect();
    const Rect from = rect.rect(), to = rect.screenRect();
    if (from.IsEmpty()) return 0;
    const UiMesh& mesh = graphic.mesh();
    const Vec2 scale{to.width / from.width, to.height / from.height};
    const auto toScreen = [&](Vec2 corner) { return to.min() + (corner - from.min()) * scale; };
    // The inverse of toScreen. For a widget 100 units wide, shown 200 pixels wide from x 50,
    // scale.x is 2 and pixel 150 lies 50 units from its left edge.
    const Vec2 local = from.min() + Vec2{(point.x - to.x) / scale.x, (point.y - to.y) / scale.y};
    // The share of the background that still shows through. Two quads of alpha 0.5 over the point
    // leave 0.25, so the result is 0.75.
    float clear = 1;
    for (size_t quad = 0; quad + 3 < mesh.vertices.size(); quad += 4) {
        const Vertex &low = mesh.vertices[quad], &high = mesh.vertices[quad + 2];
        const Rect onScreen = Rect::FromCorners(toScreen(low.position), toScreen(high.position));
        if (!onScreen.Contains(point)) continue;
        float alpha = low.color.a;
        if (mesh.texture) {
            const Vec2 at = FractionIn(Rect::FromCorners(low.position, high.position), local);
            const Vec2 uv = low.uv + (high.uv - low.uv) * at;
            const Bitmap& pixels = mesh.texture->pixels();
            // A uv of exactly 1 would land one past the last pixel, hence the clamp.
            const int x = std::clamp(static_cast<int>(uv.x * pixels.width), 0, pixels.width - 1);
            const int y = std::clamp(static_cast<int>(uv.y * pixels.height), 0, pixels.height - 1);
            alpha *= pixels.At(x, y).a / 255.f;
        }
        clear *= 1 - alpha;
    }
    return 1 - clear;
}

} // namespace

const Node* OwnerOf(const Node& node) {
    const Node* outermost = nullptr;
    for (const Node* above = &node; above; above = above->parent()) {
        // The scaler is tested before the canvas, since one node may carry both and would then
        // take the panel's place. With a scaler above a panel canvas above a nested canvas, the
        // panel is the owner.
        if (above->PeekComponent<CanvasScaler>()) return outermost ? outermost : above;
        if (above->PeekComponent<::Canvas>()) outermost = above;
    }
    return outermost;
}

bool IsInWorld(const Node& node) {
    for (const Node* above = &node; above; above = above->parent())
        if (above->PeekComponent<CanvasScaler>()) return false;
    return true;
}

std::vector<Painted> Shown() {
    Gatherer gatherer;
    ScenePainter painter;
    for (const auto& [camera, renderer] : painter.Order()) {
        auto* canvas = dynamic_cast<::Canvas*>(renderer);
        if (!canvas) {
            gatherer.World(*renderer, *camera);
        } else if (canvas->SortsItself()) {
            Node& node = canvas->node();
            const Rect screen = Rect::FromCorners({}, Screen::size());
            // The walk begins at this node, so fades from above are handed in, while the clip
            // starts again at the whole screen.
            gatherer.Canvas(node, OwnerOf(node), screen, AlphaAbove(node));
        }
    }
    // What no one can see lies on nothing and under nothing.
    const Rect screen = Rect::FromCorners({}, Screen::size());
    std::erase_if(gatherer.shown, [&](const Painted& painted) { return !painted.rect.Overlaps(screen); });
    // A member of a local is not moved on return by itself; without the move the list would be
    // copied.
    return std::move(gatherer.shown);
}

float AlphaAt(const Painted& painted, Vec2 point) {
    // The rectangle is already clipped, so a point that a mask hides ends here.
    if (!painted.rect.Contains(point)) return 0;
    switch (painted.kind) {
    case Kind::Face: return 1;
    case Kind::Text: return painted.tint;
    case Kind::Picture: break;
    }
    if (auto* sprite = dynamic_cast<SpriteRenderer*>(painted.what)) return SpriteAlphaAt(*sprite, painted.rect, point);
    // The cast holds because only sprites and graphics are listed as pictures. The widget's own
    // rectangle is used for its pixels, as the painted one may have been cut by masks.
    return GraphicAlphaAt(*static_cast<Graphic*>(painted.what), point) * painted.tint;
}

} // namespace PaintOrder
