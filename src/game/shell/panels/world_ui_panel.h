#pragma once

#include "engine/ui/text.h"
#include "framework/ui/panels/abstract_panel.h"
#include "framework/ui/world/world_ui.h"
#include "game/model/game_namespace.h"

namespace Moxhaven::Game {

/// What a disciple says, in a bubble that follows them. Near the screen's edge the bubble slides inwards, and its tail
/// stays over the speaker; the panel lifts it clear of other bubbles.
class WorldUI_WorkTalk : public WorldUIBindTransform {
    COMPONENT(WorldUI_WorkTalk, WorldUIBindTransform)

public:
    void SetText(const std::string& text) { m_TxtTalk->SetText(text); }
    /// Where the bubble stands, in screen pixels, as it would without a lift.
    Rect Area();
    /// Raises the bubble by so many screen pixels over its place, or lowers it for a negative lift.
    void Lift(float by);
    /// Screen pixels to a unit of the bubble's own.
    float PixelsPerUnit();

protected:
    void AfterFrame() override;

private:
    Ref<Text> m_TxtTalk;
    Ref<Node> m_Bubble, m_Tail;
    float m_Lift = 0; ///< In the bubble's own units.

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
    /// Moves bubbles that would cover one another apart, each newer one over or under those before it.
    void SpreadTalk();

    Ref<WorldUI_WorkTalk> m_WalkTalk;
    bool m_IsBattle = false;

    FIELDS(m_WalkTalk)
};

} // namespace Moxhaven::Game
