/*
 * Gives access to the unlocked kungfu in the clan's save; OnInit must run first, because the other
 * methods require the pointer it stores.
 */
#include "game/facilities/library/kongfu_library_mgr.h"

#include "game/model/saved/clan_data.h"
#include "game/shell/save/game_data_mgr.h"

namespace Moxhaven::Game {

void KongfuLibraryMgr::OnInit() {
    m_Clan = &Clan();
}

const std::vector<KungfuType>& KongfuLibraryMgr::GetAllUnlockedKongfuList() const {
    return Require(m_Clan).kongfuData.unlockedKongfuTypeList;
}

void KongfuLibraryMgr::UnlockKongfu(KungfuType type) {
    Require(m_Clan).UnlockKongfu(type);
}

} // namespace Moxhaven::Game
