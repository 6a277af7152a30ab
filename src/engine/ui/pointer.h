#pragma once

// What a component implements to hear the pointer. An event goes to the handlers on the node that was hit or, failing
// that, on the nearest node above it that has any.

#include "base/geometry.h"
#include "base/ref.h"

class Node;

/// Positions are screen pixels, y up.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta; ///< Since the last frame.
    Ref<Node> hit;
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Hears the end of a press that began on it, also when a drag takes the press over.
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

struct IDragHandler {
    virtual ~IDragHandler() = default;
    /// A drag that a handler on a node refuses is offered to the nodes above.
    virtual bool WantsDrag(const PointerEvent&) { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

struct IWheelHandler {
    virtual ~IWheelHandler() = default;
    virtual void OnWheel(float notches) = 0;
};

/// Lets the pointer through parts of its own node's rectangle.
struct IRaycastFilter {
    virtual ~IRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vec2 screenPoint) = 0;
};
