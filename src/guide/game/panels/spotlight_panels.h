// The overlays that darken the screen but for the one thing to press.
#pragma once

#include "framework/ui/panels/abstract_panel.h"
#include "game/model/game_namespace.h"

class Button;
class Text;
class UiRect;

namespace Moxhaven::Game {

class CircleShaderControl;

NAMED_ENUM(GuideMethod, Method1, Method2, Method3, NoBlack, NoMessage)

/// Puts a rectangle of the UI over a point of the world.
void PlaceOverWorld(UiRect& rect, Vec3 worldPosition);

/// Blocks the screen while the tutorial waits.
class GuideMaskPanel : public AbstractPanel {
    COMPONENT(GuideMaskPanel, AbstractPanel)
};

class SpotlightPanel : public AbstractPanel {
    COMPONENT(SpotlightPanel, AbstractPanel)

protected:
    void OnClose() override;
    /// What a press on the dark does, from a second after now. Empty makes the step a forced one.
    void LetTheDarkPass(const Action& action);

    Ref<CircleShaderControl> m_CircleShaderControl;
    Ref<Node> m_Hand;

private:
    bool canClick = false;

    FIELDS(m_CircleShaderControl, m_Hand)
};

/// Points at a button. Opened with {its node, the step id, whether it is not forced, the action that finishes the
/// step}.
class MyGuidePanel : public SpotlightPanel {
    COMPONENT(MyGuidePanel, SpotlightPanel)

public:
    void LocateMyGuideTips(const std::string& guideTips, Vec3 guideTipsPosition, bool isFlip);

private:
    void OnPanelOpen(const Args& args) override;
    void AfterFrame() override;

    Ref<UiRect> m_GuideTips1, m_GuideTips2;
    Ref<Text> m_GuideTipsText1, m_GuideTipsText2;
    GuideMethod m_GuestMethod = GuideMethod::Method1;

    Ref<UiRect> m_TargetRect;
    Action m_Finish;

    FIELDS(m_GuideTips1, m_GuideTips2, m_GuideTipsText1, m_GuideTipsText2, m_GuestMethod)
};

/// Points at a thing in the world, and clicks it for the player.
/// Opened with {its position, where the words go, their key, what follows the click, whether it is not forced}.
class MaskClickWorldPanel : public SpotlightPanel {
    COMPONENT(MaskClickWorldPanel, SpotlightPanel)

private:
    void OnPanelOpen(const Args& args) override;
    void AfterFrame() override;
    void OnClick();
    /// False when nothing clickable is under the pointer.
    static bool OnGuideClick();

    Ref<UiRect> m_TargetRect, m_GuideTipsTran;
    Ref<Button> m_Targetbtn;
    Ref<Text> m_GuideTipsText;

    Vec3 m_WorldPosition;
    Action clickAction;

    FIELDS(m_TargetRect, m_GuideTipsTran, m_Targetbtn, m_GuideTipsText)
};

} // namespace Moxhaven::Game
