// Ways to show one progress value.
#pragma once

#include "engine/ui/image.h"

namespace Brask {

/// Fills several images one after another, each for an equal share of the way.
class StepProgressBar : public Widget {
    COMPONENT(StepProgressBar, Widget)

public:
    float progress() const { return m_Progress; }
    void SetProgress(float progress);
    void UpdateUI();

    /// Those of the children, when the template names none.
    std::vector<Ref<Image>> targetImages;

protected:
    void WhenCreated() override;
    virtual std::vector<float> Shares() const;

private:
    float m_Progress = 0;

    FIELDS(targetImages, m_Progress)
};

/// The same, with a share of its own for each image.
class MultiStepProgressBar : public StepProgressBar {
    COMPONENT(MultiStepProgressBar, StepProgressBar)

public:
    /// With `m_AutoBiild`, takes the shares from the images' widths.
    void InitPrecentData();

    std::vector<float> precents;

private:
    void WhenCreated() override;
    std::vector<float> Shares() const override { return precents; }

    bool m_AutoBiild = false;

    FIELDS(precents, m_AutoBiild)
};

/// Moves a marker along a line, and beyond its ends for a progress outside 0..1.
class ProgressPositionSetter : public Component {
    COMPONENT(ProgressPositionSetter, Component)

public:
    float progress() const { return m_Progress; }
    void SetProgress(float progress);
    void UpdateUI();

private:
    float m_Progress = 0;
    OptionalRef<Node> m_Target;
    Vec3 m_StartLocalPosition, m_EndLocalPosition;

    FIELDS(m_Progress, m_Target, m_StartLocalPosition, m_EndLocalPosition)
};

} // namespace Brask
