#pragma once

#include "framework/ui/panels/abstract_panel.h"
#include "game/model/game_namespace.h"

namespace Moxhaven::Game {

/// The lowest panel: it carries what is placed over things in the sect.
class WorldUIPanel : public AbstractPanel {
    COMPONENT(WorldUIPanel, AbstractPanel)

public:
    /// Null until the panel has been opened.
    static inline Ref<WorldUIPanel> S;

    /// A line that follows the character for three seconds; nothing during a battle, or for the empty text.
    void ShowWorkText(Node* character, const std::string& talk);

private:
    void OnUIInit() override;
    void OnOpen() override;

    Ref<Node> m_WalkTalk;
    bool m_IsBattle = false;

    FIELDS(m_WalkTalk)
};

} // namespace Moxhaven::Game
