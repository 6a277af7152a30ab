// One line of guide text. Opened with {"true" for a mask behind it, the text's key}.
#pragma once

#include "engine/ui/text.h"
#include "framework/ui/panels/abstract_panel.h"
#include "game/model/game_namespace.h"

namespace Moxhaven::Game {

class GuideWordsPanel : public AbstractPanel {
    COMPONENT(GuideWordsPanel, AbstractPanel)

private:
    void OnPanelOpen(const Args& args) override;

    Ref<Text> m_DisText;
    FIELDS(m_DisText)
};

} // namespace Moxhaven::Game
