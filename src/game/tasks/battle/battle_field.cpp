#include "game/tasks/battle/battle_field.h"

#include "base/random.h"
#include "base/text.h"
#include "game/shell/assets/sprite_loader.h"

namespace Moxhaven::Game {

Vec3 BattleField::TakeSlot(Slots& free, const Slots& all) {
    if (free.empty()) free = all;
    const int index = Random::Range(0, static_cast<int>(free.size()));
    const Vec3 position = free.at(index)->position();
    free.erase(free.begin() + index);
    return position;
}

void BattleField::OnBattleEnd() {
    m_OurCurSlots = ourSlots;
    m_EnemyCurSlots = enemySlots;
    // A task's battle leaves the ground as it is, so it must not find the last clan's there.
    if (m_OwnArena) m_BgSpriteRender->sprite = m_OwnArena;
}

void BattleField::ChangeBgSpriteRender(ClanType clanType) {
    if (clanType < ClanType::Gaibang || clanType > ClanType::Xiaoyao) return;
    const SpritePtr arena = SpriteLoader::S().GetSpriteByName("BattleField_" + ToLower(EnumName(clanType)));
    if (!arena) return;
    if (!m_OwnArena) m_OwnArena = m_BgSpriteRender->sprite;
    m_BgSpriteRender->sprite = arena;
}

} // namespace Moxhaven::Game
