/*
 * Builds the quads of sprites and whole textures for the mesh that `Graphic` caches. The setters
 * of `Image` mark the mesh dirty when a value really changes, and the layout only when the
 * measured size does. `BuildMesh` then chooses between a plain patch, nine slices and a fitted,
 * possibly partly filled sprite.
 */
#include "engine/ui/image.h"

#include "engine/assets/assets.h"

namespace {

constexpr Rect kWhole{0, 0, 1, 1};

// Turns fractions into a place in `rect`: the part {0, 0, 0.25, 1} of {10, 0, 200, 50} is {10, 0,
// 50, 50}.
Rect PartOf(const Rect& rect, const Rect& fractions) {
    return Rect::FromCorners(rect.min() + rect.size() * fractions.min(), rect.min() + rect.size() * fractions.max());
}

// Radial matches neither axis and so yields the whole square; its cut is made in `AddFilled`.
Rect FilledPart(FillMethod method, float amount) {
    return {0, 0, method == FillMethod::Horizontal ? amount : 1, method == FillMethod::Vertical ? amount : 1};
}

/// The point on the edge of the unit square that lies a share of a turn clockwise from the top.
Vec2 EdgePoint(float turn) {
    // Dividing by twice the longer coordinate stretches the ray to the edge: an eighth of a turn
    // gives the corner (1, 1), a quarter gives (1, 0.5).
    const Vec2 ray{std::sin(turn * 2 * kPi), std::cos(turn * 2 * kPi)};
    return Vec2{0.5f, 0.5f} + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
}

} // namespace

void Image::SetSprite(SpritePtr sprite) {
    // Swapped before the comparison, so that it is the variant that is compared with the sprite in
    // use.
    if (sprite && Assets::languageChanged()) sprite = Assets::InLanguage(sprite);
    if (sprite == m_Sprite) return;
    // Taken before the sprite is replaced, as `Measure` reads the current one.
    const Vec2 oldSize = Measure(0);
    m_Sprite = std::move(sprite);
    MarkMeshDirty();
    if (Measure(0) != oldSize) uiRect().MarkDirty();
}

void Image::FollowLanguage() {
    if (m_Sprite) SetSprite(Assets::InLanguage(m_Sprite));
}

// A copy of a layout built before the language changed carries the pictures of that language.
void Image::WhenCreated() {
    if (Assets::languageChanged()) FollowLanguage();
}

// Leaves the layout alone, because `Measure` looks at the sprite and not at the passing look.
void Image::SetOverrideSprite(SpritePtr sprite) {
    if (m_OverrideSprite == sprite) return;
    m_OverrideSprite = std::move(sprite);
    MarkMeshDirty();
}

void Image::SetNativeSize() {
    if (m_Sprite && uiRect().span() == Vec2{}) uiRect().SetSizeDelta(m_Sprite->size);
}

void Image::SetFillAmount(float amount) {
    if (std::exchange(m_FillAmount, Clamp01(amount)) != Clamp01(amount)) MarkMeshDirty();
}

bool Image::LetsPointerIn(Vec2 point) const {
    const Rect rect = uiRect().placedRect();
    // The threshold judges only points within the rectangle; elsewhere the fractions below would
    // leave 0..1.
    if (alphaHitThreshold <= 0 || !m_Sprite || !rect.Contains(point)) return true;
    return m_Sprite->AlphaAt({(point.x - rect.x) / rect.width, (point.y - rect.y) / rect.height}) >= alphaHitThreshold;
}

void Image::BuildMesh(UiMesh& mesh, const Rect& rect) {
    const SpritePtr& sprite = m_OverrideSprite ? m_OverrideSprite : m_Sprite;
    if (rect.IsEmpty() || m_FillAmount <= 0) return;
    if (!sprite) {
        // Alpha is set aside for the test, so a half transparent white without a sprite draws
        // nothing either.
        if (color().WithAlpha(1) == Color::White()) return;
        mesh.AddQuad(PartOf(rect, FilledPart(m_FillMethod, m_FillAmount)), {}, {}, color());
        return;
    }
    mesh.texture = sprite->texture;
    if (sprite->borders.any() && m_FillMethod != FillMethod::Radial) {
        // A sliced bar is drawn shorter rather than cut off, and so keeps both of its ends.
        AddSliced(mesh, *sprite, PartOf(rect, FilledPart(m_FillMethod, m_FillAmount)));
    } else {
        AddFilled(mesh, *sprite, rect);
    }
}

void Image::AddSliced(UiMesh& mesh, const Sprite& sprite, Rect rect) const {
    const SliceBorders& borders = sprite.borders;
    const Vec2 low{borders.left, borders.bottom}, high{borders.right, borders.top};
    // Borders too large for the rectangle shrink in proportion: 30 and 30 in a width of 40 give
    // 2/3, so each is drawn 20 wide. The floor of 1 avoids dividing by zero on an axis without
    // borders.
    const Vec2 squeeze{std::min(1.0f, rect.width / std::max(low.x + high.x, 1.0f)),
                       std::min(1.0f, rect.height / std::max(low.y + high.y, 1.0f))};
    const Vec2 perPixel{1 / sprite.size.x, 1 / sprite.size.y};
    const Vec2 cuts[] = {rect.min(), rect.min() + low * squeeze, rect.max() - high * squeeze, rect.max()};
    // Texture cuts are not squeezed, so a shrunken border still shows its whole picture.
    const Vec2 parts[] = {{0, 0}, low * perPixel, Vec2{1, 1} - high * perPixel, {1, 1}};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect piece{cuts[x].x, cuts[y].y, cuts[x + 1].x - cuts[x].x, cuts[y + 1].y - cuts[y].y};
            // Skips bands without size, such as a missing border or a middle that the borders have
            // used up.
            if (piece.IsEmpty()) continue;
            mesh.AddQuad(piece, sprite.Uv({parts[x].x, parts[y].y}), sprite.Uv({parts[x + 1].x, parts[y + 1].y}),
                         color());
        }
    }
}

void Image::AddFilled(UiMesh& mesh, const Sprite& sprite, Rect rect) const {
    const Vec2 scale{rect.width / sprite.size.x, rect.height / sprite.size.y};
    Rect shown = kWhole;
    // Contain shrinks the rectangle, while Cover keeps it and shows less of the sprite. A 100x100
    // sprite in 200x100 has the scale (2, 1): Contain draws it 100x100, Cover shows its full width
    // and half its height. Stretch changes neither.
    if (m_Fit == ImageFit::Contain) rect = AlignWithin(rect, sprite.size * std::min(scale.x, scale.y), Anchor());
    if (m_Fit == ImageFit::Cover) shown = AlignWithin(kWhole, scale / std::max(scale.x, scale.y), Anchor());
    // Takes position and texture from the same fraction, so a partial fill crops the picture
    // instead of squashing it.
    const auto vertex = [&](Vec2 at) {
        return Vertex{rect.min() + rect.size() * at, sprite.Uv(shown.min() + shown.size() * at), color()};
    };

    if (m_FillMethod != FillMethod::Radial) {
        const Vec2 end = FilledPart(m_FillMethod, m_FillAmount).size();
        mesh.AddQuad(vertex({0, 0}), vertex({0, end.y}), vertex(end), vertex({end.x, 0}));
        return;
    }
    // Each quarter is a quad of the centre, its start, the square's corner and its end; without
    // the corner the edge would cut straight across. At 0.3 the first quarter is whole, the second
    // runs from 0.25 with its later points held at 0.3, and the third ends the loop.
    for (int quarter = 0; quarter < 4; ++quarter) {
        const float start = static_cast<float>(quarter) / 4;
        if (start >= m_FillAmount) break;
        const auto edge = [&](float ahead) { return vertex(EdgePoint(std::min(start + ahead, m_FillAmount))); };
        mesh.AddQuad(vertex({0.5f, 0.5f}), edge(0), edge(0.125f), edge(0.25f));
    }
}

void RawImage::SetTexture(TexturePtr texture) {
    m_Texture = std::move(texture);
    MarkMeshDirty();
    uiRect().MarkDirty();
}

Vec2 RawImage::Measure(float) {
    return m_Texture ? Vec2{static_cast<float>(m_Texture->width()), static_cast<float>(m_Texture->height())} : Vec2{};
}

void RawImage::BuildMesh(UiMesh& mesh, const Rect& rect) {
    mesh.texture = m_Texture;
    // The second texture coordinate runs from 1 at the bottom to 0 at the top.
    if (m_Texture) mesh.AddQuad(rect, {0, 1}, {1, 0}, color());
}
