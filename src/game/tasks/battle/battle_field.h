#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "game/model/battle_types.h"

namespace Moxhaven::Game {

/// The stage, far from the sect's grounds: its backdrop, and the places where the two sides start.
class BattleField : public Component {
    COMPONENT(BattleField, Component)

public:
    /// Takes a free place at random. Once all are taken, they are handed out again.
    Vec3 GetOurCharacterPos() { return TakeSlot(m_OurCurSlots, ourSlots); }
    Vec3 GetEnemyCharacterPos() { return TakeSlot(m_EnemyCurSlots, enemySlots); }
    /// Frees every place, and shows the stage's own arena again.
    void OnBattleEnd();
    /// Shows a rival clan's own arena until the battle ends; anything else changes nothing.
    void ChangeBgSpriteRender(ClanType clanType);

    /// How much larger fighters are drawn here than on the grounds.
    float figureScale = 1;

private:
    using Slots = std::vector<Ref<Node>>;

    static Vec3 TakeSlot(Slots& free, const Slots& all);

    Slots ourSlots, enemySlots;
    Slots m_OurCurSlots, m_EnemyCurSlots;
    Ref<SpriteRenderer> m_BgSpriteRender;
    /// What the stage showed before a clan's arena took its place.
    SpritePtr m_OwnArena;

    FIELDS(figureScale, ourSlots, enemySlots, m_BgSpriteRender)
};

} // namespace Moxhaven::Game
