#include "engine/render/page_detail.h"

#include <algorithm>
#include <cmath>

namespace PageDetail {

namespace {

/// The texels that one screen pixel crosses on a triangle, along the way that crosses more, by which the card chooses
/// its level. Infinite when the triangle has no area.
float TexelsAPixel(const DrawList::PackedVertex& a, const DrawList::PackedVertex& b, const DrawList::PackedVertex& c,
                   float width, float height) {
    const float px1 = b.x - a.x, py1 = b.y - a.y, px2 = c.x - a.x, py2 = c.y - a.y;
    const float tx1 = (b.u - a.u) * width, ty1 = (b.v - a.v) * height;
    const float tx2 = (c.u - a.u) * width, ty2 = (c.v - a.v) * height;
    const float screenArea = px1 * py2 - px2 * py1;
    if (std::abs(screenArea) < 1e-3f || std::abs(tx1 * ty2 - tx2 * ty1) < 1e-6f) return INFINITY;
    // The texel edges times the inverse of the screen edges: how far one pixel along x, and one along y, goes.
    const float ux = (tx1 * py2 - tx2 * py1) / screenArea, vx = (ty1 * py2 - ty2 * py1) / screenArea;
    const float uy = (tx2 * px1 - tx1 * px2) / screenArea, vy = (ty2 * px1 - ty1 * px2) / screenArea;
    return std::sqrt(std::max(ux * ux + vx * vx, uy * uy + vy * vy));
}

/// Each texel is the mean of the four under it; a last odd row or column goes into the texels beside it.
Bitmap HalvedOnce(const Bitmap& from, bool premultiply) {
    Bitmap half(std::max(1, from.width / 2), std::max(1, from.height / 2));
    const auto at = [&](int x, int y) -> const Pixel& {
        return from
            .pixels[static_cast<size_t>(std::min(y, from.height - 1)) * from.width + std::min(x, from.width - 1)];
    };
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < half.width; ++x) {
            int r = 2, g = 2, b = 2, a = 2;
            for (const Pixel* corner :
                 {&at(2 * x, 2 * y), &at(2 * x + 1, 2 * y), &at(2 * x, 2 * y + 1), &at(2 * x + 1, 2 * y + 1)}) {
                const int alpha = premultiply ? corner->a : 255;
                r += (corner->r * alpha + 127) / 255;
                g += (corner->g * alpha + 127) / 255;
                b += (corner->b * alpha + 127) / 255;
                a += corner->a;
            }
            const auto byte = [](int sum) { return static_cast<std::uint8_t>(sum / 4); };
            half.pixels[static_cast<size_t>(y) * half.width + x] = {byte(r), byte(g), byte(b), byte(a)};
        }
    return half;
}

} // namespace

int HalvingsFor(const DrawList& list, const DrawList::Batch& batch) {
    if (!batch.texture) return kSmallestLevel;
    const auto& vertices = list.vertices();
    const float width = static_cast<float>(batch.texture->width());
    const float height = static_cast<float>(batch.texture->height());
    float fewest = INFINITY;
    for (size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
        const auto corner = [&](size_t k) -> const auto& { return vertices[batch.firstVertex + batch.indices[i + k]]; };
        fewest = std::min(fewest, TexelsAPixel(corner(0), corner(1), corner(2), width, height));
    }
    // A level is among the two drawn from while the pixel's level, sharpened, is under the next one.
    const float level = std::log2(fewest) + kSharpening;
    return std::clamp(static_cast<int>(std::floor(level)), 0, kSmallestLevel);
}

Bitmap Halved(const Bitmap& picture, int times) {
    Bitmap half = HalvedOnce(picture, true);
    for (int time = 1; time < times; ++time) half = HalvedOnce(half, false);
    return half;
}

Bitmap Smaller(const Bitmap& premultiplied) {
    return HalvedOnce(premultiplied, false);
}

Pixel Premultiplied(Pixel pixel) {
    const auto scale = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

} // namespace PageDetail
