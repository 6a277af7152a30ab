#pragma once

#include "engine/ui/text.h"
#include "framework/ui/panels/abstract_panel.h"
#include "framework/ui/world/world_ui.h"
#include "game/model/game_namespace.h"

namespace Moxhaven::Game {

/// What a disciple says, in a bubble that follows them. Near the screen's edge the bubble slides inwards, and its tail
/// stays over the speaker; the panel moves it clear of the HUD and of other bubbles.
class WorldUI_WorkTalk : public WorldUIBindTransform {
    COMPONENT(WorldUI_WorkTalk, WorldUIBindTransform)

public:
    void SetText(const std::string& text) { m_TxtTalk->SetText(text); }
    /// Where the bubble stands, in screen pixels, as it would unmoved.
    Rect Area();
    /// Moves the bubble by so many screen pixels from its place, its tail still over the speaker as far as it reaches.
    void Move(Vec2 by);
    /// Shows the bubble, or hides it where it has no room.
    void Show(bool shown) { m_Bubble->SetActive(shown); }
    /// Screen pixels to a unit of the bubble's own.
    float PixelsPerUnit();

protected:
    void AfterFrame() override;

private:
    Ref<Text> m_TxtTalk;
    /// Lays the bubble and its tail out at the edge's shift and the move.
    void Place();

    Ref<Node> m_Bubble, m_Tail;
    float m_Shift = 0; ///< Inwards from the screen's edge, in the bubble's own units.
    Vec2 m_Move;       ///< In the bubble's own units.

    FIELDS(m_TxtTalk, m_Bubble, m_Tail)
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
    /// Moves each bubble out from under the HUD, or hides it where it would come down on its speaker's face, and moves
    /// bubbles that would cover one another apart, each newer one over or under those before it.
    void SpreadTalk();

    Ref<WorldUI_WorkTalk> m_WalkTalk;
    bool m_IsBattle = false;

    FIELDS(m_WalkTalk)
};

} // namespace Moxhaven::Game
