// Small ready-made panels, whose looks are all in their templates.
#pragma once

#include "framework/ui/panels/abstract_panel.h"

class Button;
class Text;

namespace Brask {

/// The backdrop that popups open just below themselves.
class MaskPanel : public AbstractPanel {
    COMPONENT(MaskPanel, AbstractPanel)
};

/// A layer for effects that play over other panels.
class UIParticalPanel : public AbstractPanel {
    COMPONENT(UIParticalPanel, AbstractPanel)
};

/// A panel without behaviour that carries the name of a script.
class LuaPanel : public AbstractPanel {
    COMPONENT(LuaPanel, AbstractPanel)

private:
    std::string m_LuaSciptName;

    FIELDS(m_LuaSciptName)
};

/// Asks whether to leave the game.
class ExitPanel : public AbstractPanel {
    COMPONENT(ExitPanel, AbstractPanel)

public:
    BackKeyCodeResult OnBackKeyDown() override;

private:
    void OnUIInit() override;
    void OnOpen() override;
    void OnPanelOpen(const Args&) override { OpenMask(); }
    void OnClose() override;
    void OnClickOKButton();

    Ref<Button> m_OkButton, m_CancelButton;

    FIELDS(m_OkButton, m_CancelButton)
};

/// Shows its first argument for one second of game time.
class ToastPanel : public AbstractPanel {
    COMPONENT(ToastPanel, AbstractPanel)

private:
    void OnPanelOpen(const Args& args) override;
    void EachFrame() override;

    Ref<Text> m_Content;
    float m_Time = 0;

    FIELDS(m_Content)
};

} // namespace Brask
