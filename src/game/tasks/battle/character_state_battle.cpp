/*
 * Joins a character's state in the world to the smaller machine that animates it in battle.
 * `Enter` stores the controller, which the drawing of attacks and the search for a target both
 * read, so it must have run before them. The duel then fills in what the next state needs and
 * calls `SetState`.
 */
#include "game/tasks/battle/character_state_battle.h"

#include "base/random.h"
#include "game/disciples/world/character_controller.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/tables/battle_tables.h"
#include "game/tables/kungfu_tables.h"
#include "game/tasks/battle/battle_field_mgr.h"

namespace Moxhaven::Game {

namespace {

// A disciple who has learned nothing, or whose drawn kungfu has no row, uses the plain "attack"
// clip.
std::string DrawDiscipleAttack(const CharacterModel& disciple) {
    const std::vector<KungfuType> learned = disciple.GetKongfuTypeList();
    const KungfuConfigInfo* kungfu =
        learned.empty() ? nullptr : TDKongfuConfigTable::GetKungfuConfigInfo(Random::Pick(learned));
    return kungfu ? kungfu->AnimName : "attack";
}

} // namespace

CharacterStateBattle* CharacterController::GetBattleState() {
    return static_cast<CharacterStateBattle*>(GetState(CharacterStateID::Battle));
}

void CharacterStateBattle::Enter(ICharacterStateHander* handler) {
    m_Controller = &handler->GetCharacterController();
}

CharacterController& CharacterStateBattle::GetCharacterController() {
    return *m_Controller;
}

void CharacterStateBattle::SetState(BattleStateID id) {
    if (id == m_CurState || m_CurState == BattleStateID::Dead) return;
    // Noted before the machine changes, because entering a state can call this method again. Idle
    // does so for a dead fighter; noted afterwards, `Idle` would overwrite the `Dead` set inside.
    m_CurState = id;
    m_BattleStateMachine.SetCurrentStateByID(id);
}

void CharacterStateBattle::SetNextAtkAnimName() {
    if (m_Controller->characterCamp() == CharacterCamp::OurCamp) {
        m_NextAtkAnimName = DrawDiscipleAttack(m_Controller->characterModel());
        return;
    }
    const EnemyInfo* enemy = BattleFieldMgr::GetEnemyInfo(m_Controller->CharacterId());
    if (!enemy || enemy->animNameList.empty()) return Log::e("Enemy anim list empty");
    m_NextAtkAnimName = Random::Pick(enemy->animNameList);
}

Ref<CharacterController> CharacterStateBattle::FindTarget() const {
    return MainGameMgr::S().battleFieldMgr()->GetNearestCharacterAlive(m_Controller->characterCamp(),
                                                                       m_Controller->GetPosition());
}

} // namespace Moxhaven::Game
