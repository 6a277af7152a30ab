#include "engine/navigation/path_agent.h"

#include "engine/navigation/walk_map.h"
#include "engine/scene/time.h"

void PathAgent::SetDestination(Vec2 destination, Action onArrival) {
    m_Destination = destination;
    m_OnArrival = std::move(onArrival);
    m_RequestFrame = Time::frameCount();
    Plan();
}

void PathAgent::Stop() {
    m_Destination.reset();
    m_OnArrival = nullptr;
    m_Velocity = {};
}

void PathAgent::Plan() {
    m_LeftAt = node().position().xy();
    WalkMap* map = WalkMap::Current();
    m_Way = map ? map->graph().FindPath(m_LeftAt, *m_Destination) : std::vector{*m_Destination};
    std::ranges::reverse(m_Way);
    m_Velocity = (m_Way.back() - m_LeftAt).Normalized() * maxSpeed;
}

void PathAgent::EachFrame() {
    if (!m_Destination || Time::frameCount() == m_RequestFrame || Time::deltaTime() == 0) return;
    if (node().position().xy() != m_LeftAt) Plan();
    const float left = Walk(std::max(maxSpeed, 0.f) * Time::deltaTime());
    if (!m_Way.empty()) return;

    const Action onArrival = m_OnArrival;
    Stop();
    onArrival();
    onDestinationReached();
    // Sent on from here at once, it walks the rest of this frame's stride toward the next destination, or it would
    // lose pace at every corner of a way walked a destination at a time.
    if (m_Destination && m_RequestFrame == Time::frameCount()) Walk(left);
}

float PathAgent::Walk(float stride) {
    Vec2 position = m_LeftAt;
    while (!m_Way.empty() && Distance(position, m_Way.back()) <= stride) {
        stride -= Distance(position, m_Way.back());
        position = m_Way.back();
        m_Way.pop_back();
    }
    if (!m_Way.empty()) {
        const Vec2 direction = (m_Way.back() - position).Normalized();
        position += direction * stride;
        m_Velocity = direction * maxSpeed;
        stride = 0;
    }
    node().SetPosition({position, node().position().z});
    m_LeftAt = node().position().xy();
    return stride;
}
