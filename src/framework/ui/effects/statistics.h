// Figures for a developer, at the foot of the screen.
#pragma once

#include "engine/scene/node.h"

class Text;

namespace Brask {

/// Measures something twice a second of real time, and shows it in labels of its own.
class StatisticOverlay : public Component {
protected:
    /// Where a label stands: its point `pivot` lies `offset` design pixels from the screen's point `anchor`, each
    /// point given in fractions of the size, from the bottom left corner.
    struct Place {
        Vec2 anchor;
        Vec2 pivot;
        Vec2 offset{};
    };

    explicit StatisticOverlay(std::vector<Place> places) : m_Places(std::move(places)) {}

    /// A line for each place.
    virtual std::vector<std::string> Measure(int frames, double seconds) = 0;
    void WhenStarted() override;

private:
    void EachFrame() override;

    std::vector<Place> m_Places;
    std::vector<Ref<Text>> m_Labels;
    double m_LastMeasured = 0;
    int m_Frames = 0;
};

class ShowFPS : public StatisticOverlay {
    COMPONENT(ShowFPS, StatisticOverlay)

public:
    ShowFPS() : StatisticOverlay({{.anchor = {1, 0}, .pivot = {1, 0}}}) {}

private:
    void WhenStarted() override;
    std::vector<std::string> Measure(int frames, double seconds) override;
};

/// Counts what the scene's meshes are made of: the vertices on a label that hangs 36 design pixels above the foot of
/// the screen and 200 from its left edge, the triangles on one that hangs 36 above it.
class CalculateVertsAndTris : public StatisticOverlay {
    COMPONENT(CalculateVertsAndTris, StatisticOverlay)

public:
    CalculateVertsAndTris()
        : StatisticOverlay({{.anchor = {0, 0}, .pivot = {0, 1}, .offset = {200, 36}},
                            {.anchor = {0, 0}, .pivot = {0, 1}, .offset = {200, 72}}}) {}

private:
    std::vector<std::string> Measure(int frames, double seconds) override;
};

} // namespace Brask
