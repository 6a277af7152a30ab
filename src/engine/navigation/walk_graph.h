#pragma once

#include "base/polygon.h"

/// Shortest ways over a polygon with polygonal holes, found on the graph of corners that see each other.
class WalkGraph {
public:
    /// Obstacles may overlap each other and the outline. An empty outline is ground without end.
    WalkGraph(Polygon outline, std::vector<Polygon> obstacles);

    bool IsWalkable(Vec2 point) const;
    Vec2 NearestWalkable(Vec2 point) const;
    /// The points to walk through, never none. The last is `goal`, or as near to it as can be reached.
    std::vector<Vec2> FindPath(Vec2 start, Vec2 goal) const;

private:
    struct Wall {
        Vec2 from, to;
    };
    struct Obstacle {
        Polygon outline;
        /// A little larger than its bounds, which no point outside it can be within.
        Rect near;
    };
    struct Corner {
        Vec2 point;
        std::vector<int> seen;
    };

    void AddPolygon(const Polygon& polygon, bool walkInside);
    bool Sees(Vec2 from, Vec2 to) const;
    std::vector<Vec2> Search(Vec2 start, Vec2 goal) const;

    Polygon m_Outline;
    PolygonBands m_Inside; ///< The outline, to ask of many points.
    std::vector<Obstacle> m_Obstacles;
    std::vector<Wall> m_Walls;
    std::vector<Corner> m_Corners;
};
