/*
 * Turns shapes into packed vertices and indices, gathered into batches. Sprites, rectangles and
 * quads all end in AddTriangles, which applies `transform`, `tint` and `blend`, drops what cannot
 * be seen and has BatchFor choose the batch. Those settings and the clip are read at the moment of
 * adding, so they must be set beforehand. Reset starts a frame and puts them back to their
 * defaults.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::lrint(Clamp01(value) * 255));
}

/// With alpha multiplied in, a colour of no alpha covers nothing and so only adds its light.
Pixel Pack(Color color, BlendMode blend) {
    // Red at half alpha, (1, 0, 0, 0.5), packs to (128, 0, 0, 128) when normal and to (128, 0, 0,
    // 0) when additive.
    const float alpha = Clamp01(color.a);
    return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
            ToByte(blend == BlendMode::Additive ? 0 : alpha)};
}

bool Touch(const Rect& a, const Rect& b) {
    // Strict comparisons: boxes that merely share an edge do not touch, so neighbouring tiles can
    // still share a batch.
    return a.x < b.max().x && b.x < a.max().x && a.y < b.max().y && b.y < a.max().y;
}

bool Holds(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.max().x >= inner.max().x && outer.max().y >= inner.max().y;
}

/// Adds a box to a list, or grows the last one where that takes in little empty space, as for a figure's limbs.
void Cover(std::vector<Rect>& boxes, const Rect& box) {
    if (!boxes.empty()) {
        Rect& last = boxes.back();
        const Rect both = Rect::FromCorners({std::min(last.x, box.x), std::min(last.y, box.y)},
                                            {std::max(last.max().x, box.max().x), std::max(last.max().y, box.max().y)});
        // Two boxes of 10 by 10 side by side span 200, within 1.25 * 200 = 250, and merge; with a
        // gap of 10 they span 300 and stay apart.
        if (both.width * both.height <= 1.25f * (last.width * last.height + box.width * box.height)) {
            last = both;
            return;
        }
    }
    boxes.push_back(box);
}

/// Where a sliced sprite is cut along one axis: in the drawn rectangle, and as fractions of the sprite.
struct Cuts {
    std::array<float, 4> at, fraction;
};

Cuts Cut(float start, float length, float designLength, float low, float high, float scale) {
    // Borders too long for the rectangle shrink together: 20 and 30 in a length of 25 give a scale
    // of 0.5, so the cuts meet at 10 and leave no middle.
    if ((low + high) * scale > length) scale = length / (low + high);
    return {{start, start + low * scale, start + length - high * scale, start + length},
            {0, low / designLength, 1 - high / designLength, 1}};
}

// Two triangles for each of nine cells in a grid of four vertices a row, hence the offsets 4 and 5
// into the next row. Corners 3 and 7 are left out because they end their rows.
constexpr std::array<int, 54> kSliceIndices = [] {
    std::array<int, 54> indices{};
    auto next = indices.begin();
    for (const int corner : {0, 1, 2, 4, 5, 6, 8, 9, 10})
        for (const int offset : {0, 1, 5, 0, 5, 4}) *next++ = corner + offset;
    return indices;
}();

} // namespace

void DrawList::Reset(Vec2 screenSize) {
    m_ScreenSize = screenSize;
    m_Clips = {Rect{0, 0, screenSize.x, screenSize.y}};
    m_Vertices.clear();
    m_Batches.clear();
    m_Ahead.clear();
    transform = {};
    tint = {};
    blend = BlendMode::Normal;
}

void DrawList::PushClip(const Rect& screenRect) {
    m_Clips.push_back(clip().Intersection(screenRect));
}

void DrawList::PopClip() {
    // The screen's own rectangle stays at the bottom, so clip() has something to return even after
    // one pop too many.
    if (m_Clips.size() > 1) m_Clips.pop_back();
}

void DrawList::AddSprite(const Sprite& sprite, const Rect& rect, Color color, const Rect& part) {
    const Vec2 low = rect.min(), high = rect.max();
    const Vec2 uvLow = sprite.Uv(part.min()), uvHigh = sprite.Uv(part.max());
    AddQuad(sprite.texture, {{low, uvLow, color},
                             {{high.x, low.y}, {uvHigh.x, uvLow.y}, color},
                             {high, uvHigh, color},
                             {{low.x, high.y}, {uvLow.x, uvHigh.y}, color}});
}

void DrawList::AddSliced(const Sprite& sprite, const Rect& rect, Color color, float borderScale) {
    if (rect.width <= 0 || rect.height <= 0) return;
    const SliceBorders& borders = sprite.borders;
    const Cuts x = Cut(rect.x, rect.width, sprite.size.x, borders.left, borders.right, borderScale);
    const Cuts y = Cut(rect.y, rect.height, sprite.size.y, borders.bottom, borders.top, borderScale);
    std::array<Vertex, 16> grid;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            grid[row * 4 + column] = {
                {x.at[column], y.at[row]}, sprite.Uv({x.fraction[column], y.fraction[row]}), color};
    AddTriangles(sprite.texture, grid, kSliceIndices);
}

void DrawList::AddRect(const Rect& rect, Color color) {
    const Vec2 low = rect.min(), high = rect.max();
    AddQuad(nullptr, {{low, {}, color}, {{high.x, low.y}, {}, color}, {high, {}, color}, {{low.x, high.y}, {}, color}});
}

void DrawList::AddQuad(const TexturePtr& texture, const Vertex (&corners)[4]) {
    static constexpr int kIndices[] = {0, 1, 2, 0, 2, 3};
    AddTriangles(texture, corners, kIndices);
}

void DrawList::AddTriangles(const TexturePtr& texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    const int first = static_cast<int>(m_Vertices.size());
    constexpr float kFar = std::numeric_limits<float>::max();
    // Starts inside out, so that the first point sets both corners.
    Vec2 low{kFar, kFar}, high = -low;
    bool shows = false;
    for (const Vertex& vertex : vertices) {
        const Vec2 point = transform.Point(vertex.position);
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        shows |= vertex.color.a > 0;
        // Flips y: on a screen 600 high, a point at 100 goes to 500.
        m_Vertices.push_back({point.x, m_ScreenSize.y - point.y, Pack(vertex.color * tint, blend), Clamp01(vertex.uv.x),
                              Clamp01(vertex.uv.y)});
    }
    const Rect box = Rect::FromCorners(low, high);
    if (!shows || !clip().Overlaps(box)) {
        // Takes back the vertices just added, since no batch refers to them.
        m_Vertices.resize(first);
        return;
    }

    Batch& batch = BatchFor(texture, box, first);
    // Indices become relative to the batch: for a batch from vertex 100 and a shape from 140,
    // index 2 turns into 42. The vertex count reaches to the end of the list, so it may span
    // vertices of batches in between.
    for (const int index : indices) batch.indices.push_back(first - batch.firstVertex + index);
    batch.vertexCount = static_cast<int>(m_Vertices.size()) - batch.firstVertex;
    Cover(batch.covered, box);
}

DrawList::Batch& DrawList::BatchFor(const TexturePtr& texture, const Rect& box, int firstVertex) {
    const bool multiply = blend == BlendMode::Multiply;
    // A shape may join an earlier batch as long as it touches nothing that was added in between.
    for (auto batch = m_Batches.rbegin(); batch != m_Batches.rend(); ++batch) {
        // Differing clips are no obstacle when both hold the whole box, as neither would cut it.
        const bool clipsAlike = batch->clip == clip() || (Holds(clip(), box) && Holds(batch->clip, box));
        if (batch->texture == texture && batch->multiply == multiply && clipsAlike) return *batch;
        // Tested after the match, because a batch draws its own triangles in the order added. Past
        // a batch that it touches, the shape would be painted beneath what it should cover.
        if (std::ranges::any_of(batch->covered, [&box](const Rect& other) { return Touch(box, other); })) break;
    }
    // The reference holds only until the next batch is added, which may move the vector.
    return m_Batches.emplace_back(Batch{texture, multiply, clip(), firstVertex});
}
