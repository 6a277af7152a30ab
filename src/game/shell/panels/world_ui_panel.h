#pragma once

#include "engine/ui/text.h"
#include "framework/ui/panels/abstract_panel.h"
#include "framework/ui/world/world_ui.h"
#include "game/model/game_namespace.h"

namespace Moxhaven::Game {

/// What a disciple says, in a bubble that follows them.
class WorldUI_WorkTalk : public WorldUIBindTransform {
    COMPONENT(WorldUI_WorkTalk, WorldUIBindTransform)

public:
    void SetText(const std::string& text) { m_TxtTalk->SetText(text); }

private:
    Ref<Text> m_TxtTalk;

    FIELDS(m_TxtTalk)
};

/// The lowest panel: it carries what is placed over things in the sect.
class WorldUIPanel : public AbstractPanel {
    COMPONENT(WorldUIPanel, AbstractPanel)

public:
    /// Null until the panel has been opened.
    static inline Ref<WorldUIPanel> S;

    /// A line, already translated, that follows the character for three seconds; nothing during a battle, or for the
    /// empty text.
    void ShowWorkText(Node* character, const std::string& talk);

private:
    void OnUIInit() override;
    void OnOpen() override;

    Ref<WorldUI_WorkTalk> m_WalkTalk;
    bool m_IsBattle = false;

    FIELDS(m_WalkTalk)
};

} // namespace Moxhaven::Game
