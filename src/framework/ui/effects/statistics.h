// Figures for a developer, at the foot of the screen.
#pragma once

#include "engine/scene/node.h"

class Text;

namespace Brask {

/// Measures something twice a second of real time.
class StatisticOverlay : public Component {
protected:
    explicit StatisticOverlay(Vec2 corner) : m_Corner(corner) {}

    virtual std::string Measure(int frames, double seconds) = 0;
    void WhenStarted() override;

private:
    void EachFrame() override;

    Vec2 m_Corner;
    Ref<Text> m_Label;
    double m_LastMeasured = 0;
    int m_Frames = 0;
};

class ShowFPS : public StatisticOverlay {
    COMPONENT(ShowFPS, StatisticOverlay)

public:
    ShowFPS() : StatisticOverlay({1, 0}) {}

private:
    void WhenStarted() override;
    std::string Measure(int frames, double seconds) override;
};

/// Counts what the scene's meshes are made of.
class CalculateVertsAndTris : public StatisticOverlay {
    COMPONENT(CalculateVertsAndTris, StatisticOverlay)

public:
    CalculateVertsAndTris() : StatisticOverlay({0.5f, 0}) {}

private:
    std::string Measure(int frames, double seconds) override;
};

} // namespace Brask
