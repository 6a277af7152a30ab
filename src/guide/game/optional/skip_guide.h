// Offers the player a way out of the running guide.
#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/text.h"
#include "framework/ui/panels/abstract_panel.h"
#include "game/model/game_namespace.h"
#include "guide/engine/pointing_commands.h"

namespace Moxhaven::Game {

/// The skip button ends the whole guide. With the parameter true, a tap on the background ends just this step.
class SkipGuideCommand : public ButtonHackCommand {
public:
    void SetParam(const Args& pv) override;

private:
    void OnStart() override;
    void OnFinish(bool forceClean) override;
    bool IsHitWhiteObject(const Node& hit) override;
    void OnTargetTapped(Node& target) override;

    Ref<Node> m_BgBtn;
    bool m_NeedBg = false;
    bool m_FinishGuide = false; ///< Set for good by the first touch of the skip button itself.
};

class SkipGuidePanel : public AbstractPanel {
    COMPONENT(SkipGuidePanel, AbstractPanel)

private:
    void OnOpen() override;

    Ref<Node> m_SkipButton;
    Ref<Text> m_Text0;
    Tween m_Blink;
    FIELDS(m_SkipButton, m_Text0)
};

} // namespace Moxhaven::Game
