#pragma once

// What the screen shows, in the order that it is painted: each text, picture and face, where it lies and whose it is,
// so that a check can tell what lies on what.

#include "base/geometry.h"

#include <vector>

class Component;
class Node;

namespace PaintOrder {

enum class Kind { Text, Picture, Face };

struct Painted {
    Kind kind;
    Component* what;   ///< The text or other graphic, the sprite, or the skeleton whose face it is.
    const Node* owner; ///< The panel, or the outermost canvas of a thing in the world; null for the world's own art.
    Rect rect;         ///< In screen pixels, y up, as far as the masks above it let it be seen.
    int turn;          ///< It is painted over whatever has a lower one.
    float tint = 1;    ///< What the groups above it fade it to.
};

/// Everything that the cameras paint now, in their order.
std::vector<Painted> Shown();

/// How opaque it is at a point of the screen, 0 to 1.
float AlphaAt(const Painted& painted, Vec2 point);

/// The panel that a node of the UI is on, the outermost canvas above a node in the world, or null for neither.
const Node* OwnerOf(const Node& node);
/// Whether it stands in the world, on no canvas that is laid over the screen.
bool IsInWorld(const Node& node);

} // namespace PaintOrder
