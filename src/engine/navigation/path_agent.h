#pragma once

#include "base/delegate.h"
#include "engine/scene/node.h"

#include <optional>
#include <span>

/// Walks its node over the current `WalkMap`, or straight when there is none. It always arrives: at the nearest ground
/// when the destination is off the map, and also when it already stands there. Moved by other hands, it finds a new
/// way.
class PathAgent : public Component {
    COMPONENT(PathAgent, Component)

public:
    /// Replaces the last request. On a later frame `onArrival` is called, and then `onDestinationReached`.
    void SetDestination(Vec2 destination, Action onArrival = {});
    /// Stands still, and reports nothing. So does disabling it.
    void Stop();

    /// In world units a second.
    Vec2 velocity() const { return m_Velocity; }
    /// The corners still to walk through on the way to the destination; the next is last.
    std::span<const Vec2> corners() const { return m_Way; }

    float maxSpeed = 1.5f;
    Signal<> onDestinationReached;

protected:
    void WhenDisabled() override { Stop(); }
    void EachFrame() override;

private:
    void Plan();
    /// Walks up to `stride` along the way, and returns what is left of it at the destination.
    float Walk(float stride);

    std::optional<Vec2> m_Destination;
    Action m_OnArrival;
    int64_t m_RequestFrame = 0;
    std::vector<Vec2> m_Way; ///< The next point is last.
    Vec2 m_LeftAt, m_Velocity;

    FIELDS(maxSpeed)
};
