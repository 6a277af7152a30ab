/*
 * Adds the component classes of the challenge screens, the panels as well as the pieces they are
 * made of, to the component registry in one call.
 */
#include "game/tasks/challenge/components.h"

#include "engine/scene/component_registry.h"
#include "game/tasks/challenge/challenge_battle_panel.h"
#include "game/tasks/challenge/challenge_panel.h"
#include "game/tasks/challenge/clan_base.h"
#include "game/tasks/challenge/identify_challenges_panel.h"

namespace Moxhaven::Game {

void RegisterChallengeComponents() {
    ComponentRegistry::Add<ChallengePanel, ChallengeTaskItem, ChallengeBattlePanel, ClanBase, BtnFunc,
                           IdentifyChallengesPanel>();
}

} // namespace Moxhaven::Game
