#pragma once

#include "engine/render/draw_list.h"

/// How often a picture can be halved before it goes to the card and still be drawn to the pixel as before.
namespace PageDetail {

/// The card's smaller levels lean to the larger picture by this many levels, which keeps ink lines crisp.
inline constexpr float kSharpening = -0.6f;
/// The smallest level is an eighth of the whole: any smaller and an atlas's neighbours run together.
inline constexpr int kSmallestLevel = 3;

/// The card draws each pixel from the two levels nearest its size; as long as the whole picture is never among them, it
/// can stay off the card, and so can its half after it, as far as the smallest level.
int HalvingsFor(const DrawList& list, const DrawList::Batch& batch);

/// Halves a picture `times` times, each side rounded down, with alpha multiplied into the colour: its smaller levels.
Bitmap Halved(const Bitmap& picture, int times);

/// Halves a picture whose alpha is multiplied in already: its next smaller level. Of a part on whole blocks of the
/// smallest level's size, its levels are those parts of the whole's.
Bitmap Smaller(const Bitmap& premultiplied);

Pixel Premultiplied(Pixel pixel);

} // namespace PageDetail
