/*
 * Sets up the library's timed seats and pays out what a finished seat earns. InitKungfuField
 * creates the saved rows if there are none and builds the slots from them. Each slot then saves
 * and clears its row through the clan data, and its reward is one scroll of a kungfu picked for
 * the level.
 */
#include "game/facilities/library/kongfu_library.h"

#include "game/facilities/buildings/facility_mgr.h"
#include "game/model/saved/clan_data.h"
#include "game/shell/save/game_data_mgr.h"
#include "game/tables/workshop_tables.h"
#include "game/tasks/rewards/reward_mgr.h"
#include "game/tasks/rewards/reward_panel.h"

namespace Moxhaven::Game {

void KungfuLibraySlot::Reward(CharacterItem&, int level) const {
    const KungfuType kungfu = FacilityMgr::GetKungfuForWeightAndLevel(level);
    // No kungfu was picked, so no scroll is given and no panel opens.
    if (kungfu == KungfuType::None) return;
    const RewardPtr scroll = RewardMgr::S().GetRewardBase(RewardItemType::Kongfu, static_cast<int>(kungfu), 1);
    RewardPanel::Show({scroll});
    scroll->AcceptReward(1);
}

void KungfuLibraySlot::SaveRow(const SoltDBDataBase& row) const {
    Clan().RefresKungfuDBData(row);
}

void KungfuLibraySlot::ClearRow(const SoltDBDataBase& row) const {
    Clan().KungfuTrainingIsOver(row);
}

void KongfuLibraryController::InitKungfuField() {
    ClanData& clan = Clan();
    if (clan.GetKungfuLibraryData().empty()) {
        const SoltRows rows = LoopInit(TDFacilityKongfuLibraryTable::GetKongfuLibraryLevelInfoList());
        for (const SoltDBDataBase& row : rows) clan.AddKungfuLibraryData(row);
    }
    // The slots are built from the clan's rows, whether these were just added or came with the
    // save.
    LoadSlots<KungfuLibraySlot>(clan.GetKungfuLibraryData());
    TipWhileSeatIsFree(EventID::OnRefresKungfuSoltInfo);
}

bool KongfuLibraryController::OffersSeat(int level, int index) const {
    // The level must match exactly; a higher one does not count.
    return std::ranges::count(TDFacilityKongfuLibraryTable::GetSameSoltList(index), level,
                              &KongfuLibraryLevelInfo::level) > 0;
}

} // namespace Moxhaven::Game
