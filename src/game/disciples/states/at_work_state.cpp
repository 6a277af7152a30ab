/*
 * Keeps the marks of an errand in step with its stages: `StartWorking` replaces the tip with the
 * clip and the bar, and `Exit` clears up whichever stage was reached.
 */
#include "game/disciples/states/at_work_state.h"

#include "game/disciples/world/character_controller.h"
#include "game/facilities/buildings/facility_mgr.h"

namespace Moxhaven::Game {

void CharacterStateAtWork::Exit(ICharacterStateHander* /*handler*/) {
    // The errand may end before the place is reached.
    m_Controller->ReleaseWorkTip();
    m_Controller->ReleaseWorkProgressBar();
}

bool CharacterStateAtWork::StartWorking(std::string_view clip, Action eachRound) const {
    // A bar spawned after this state was left would have no `Exit` to remove it.
    if (m_Controller->CurState() != stateID()) return false;
    m_Controller->ReleaseWorkTip();
    m_Controller->characterView()->PlayAnim(clip, true, std::move(eachRound));
    m_Controller->SpawnWorkProgressBar();
    return true;
}

int CharacterStateAtWork::WorkExp() {
    return FacilityMgr::GetLobbyCurLevelInfo().workExp;
}

} // namespace Moxhaven::Game
