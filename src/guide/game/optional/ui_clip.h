// A veil with a round hole that glides in from beyond the screen and settles on a node.
#pragma once

#include "engine/ui/spotlight.h"
#include "framework/ui/panels/abstract_panel.h"
#include "game/model/game_namespace.h"
#include "guide/engine/pointing_commands.h"

namespace Moxhaven::Game {

/// Lets only presses on the node through. Parameters: its finder, the hole's least radius, the hole's offset "x|y|z",
/// and whether a tap finishes the step.
class UIClipCommand : public ButtonHackCommand {
public:
    void SetParam(const Args& pv) override;

    float GetRaduis() const { return m_Raduis; }
    Vec3 Offset() const { return m_Offset; }
    bool IsFinishStep() const { return m_FinishStep; }

private:
    void OnStart() override;
    void OnFinish(bool forceClean) override;
    void OnTargetTapped(Node& target) override;

    float m_Raduis = 0;
    Vec3 m_Offset;
    bool m_FinishStep = true;
};

class UIClipImage : public Spotlight {
    COMPONENT(UIClipImage, Spotlight)

public:
    /// The hole ends up round the whole target, and no smaller than `radius`.
    void ShowClip(UiRect& target, float radius, Vec3 offset);

private:
    void EachFrame() override;
    void ShowHole();

    Vec2 m_Center;
    float m_Diameter = 0, m_Current = 0; ///< Radii: the one to settle at, and the one now.
    float m_VelocityY = 0;
};

/// For trying the effect on a screen: it frames `target` by itself, and again at each press of its "Test" button.
class UIClipMask : public UIClipImage {
    COMPONENT(UIClipMask, UIClipImage)

public:
    Ref<UiRect> target;

private:
    void WhenStarted() override;
    void FrameTarget() { ShowClip(*target, 0, {}); }

    FIELDS(target)
};

/// Opened with {the node, the least radius, the offset}.
class UIClipPanel : public AbstractPanel {
    COMPONENT(UIClipPanel, AbstractPanel)

private:
    void OnUIInit() override { m_ClipImage = GetComponentInChildren<UIClipImage>(true); }
    void OnPanelOpen(const Args& args) override;

    Ref<UIClipImage> m_ClipImage;
};

} // namespace Moxhaven::Game
