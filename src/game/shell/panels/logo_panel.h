#pragma once

#include "engine/ui/image.h"
#include "framework/ui/panels/abstract_panel.h"
#include "game/model/game_namespace.h"

namespace Moxhaven::Game {

/// The first thing on the screen. Its argument is called once the logo has been shown for long enough.
class LogoPanel : public AbstractPanel {
    COMPONENT(LogoPanel, AbstractPanel)

private:
    void OnOpen() override;
    void OnPanelOpen(const Args& args) override;
    void OnTimeReach();
    void HandleEvent(int key, const Args& args);

    float m_ShowTime = 1;
    Ref<Image> m_ProgressBar, m_BgImg;
    Action m_Listener;
    int m_TimeID = -1;
    float m_Percent = 0;

    FIELDS(m_ShowTime, m_ProgressBar, m_BgImg)
};

} // namespace Moxhaven::Game
