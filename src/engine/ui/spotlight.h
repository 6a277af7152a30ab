#pragma once

#include "engine/ui/graphic.h"

/// A veil of its colour with soft-edged holes in it. It only draws; an `IRaycastFilter` can let presses through.
class Spotlight : public Graphic {
    COMPONENT(Spotlight, Graphic)

public:
    /// A rectangle with round corners, in the node's own space.
    struct Hole {
        static Hole Circle(Vec2 center, float radius) {
            return {{center.x - radius, center.y - radius, 2 * radius, 2 * radius}, radius, std::nullopt};
        }
        bool operator==(const Hole&) const = default;

        Rect bounds;
        float cornerRadius = 0;
        std::optional<Rect> clip; ///< The hole ends at this, as its target does at the edge of a list.
    };

    const std::vector<Hole>& holes() const { return m_Holes; }
    void SetHoles(std::vector<Hole> holes);

protected:
    void BuildMesh(UiMesh& mesh, const Rect& rect) override { Cover(mesh, rect); }

private:
    float DistanceFromHoles(Vec2 point) const;
    void Cover(UiMesh& mesh, const Rect& cell) const;

    std::vector<Hole> m_Holes;
    float m_Softness = 24; ///< The width of the rim, outside a hole, over which the veil thickens.

    FIELDS(m_Softness)
};
