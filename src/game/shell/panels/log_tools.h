#pragma once

#include "engine/ui/widgets.h"
#include "framework/ui/panels/abstract_panel.h"
#include "game/model/game_namespace.h"

namespace Moxhaven::Game {

/// A developer's overlay of information lines. A release hides it.
class LogTools : public AbstractPanel {
    COMPONENT(LogTools, AbstractPanel)

public:
    void Info(const std::string& text) { m_ContentText->SetText(m_Content += text); }
    /// Once the lines are hidden, the button brings them back.
    void Show(bool show);

private:
    void OnUIInit() override;

    Ref<Button> m_LogBtn;
    Ref<Text> m_ContentText;
    bool m_IsShowing = false; ///< Whether the button has anything to show.
    std::string m_Content;

    FIELDS(m_LogBtn, m_ContentText)
};

} // namespace Moxhaven::Game
