/*
 * Registers the component classes of the battle with the engine in one call; a further one would
 * join the same list.
 */
#include "game/tasks/battle/components.h"

#include "engine/scene/component_registry.h"
#include "game/tasks/battle/battle_field.h"
#include "game/tasks/battle/combat_interface_panel.h"
#include "game/tasks/battle/combat_settlement_panel.h"

namespace Moxhaven::Game {

void RegisterBattleComponents() {
    ComponentRegistry::Add<BattleField, BattleRecord, CombatInterfacePanel, CombatSettlementPanel>();
}

} // namespace Moxhaven::Game
