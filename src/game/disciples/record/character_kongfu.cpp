/*
 * Fills a disciple's kungfu slots from saved rows and turns experience into kungfu levels. The
 * slot holds the index and lock state, the kungfu inside it holds type, level and experience, and
 * ToRow joins the two for saving. AddExpForKungfuType reports a gained level to its caller, which
 * then has to work out the force again.
 */
#include "game/disciples/record/character_kongfu.h"

#include "framework/runtime/events/event_system.h"
#include "game/facilities/kitchen/food_buff_system.h"
#include "game/model/event_id.h"
#include "game/model/saved/clan_data.h"
#include "game/shell/save/game_data_mgr.h"
#include "game/tables/kungfu_tables.h"

#include <climits>

namespace Moxhaven::Game {

CharacterKongfu::CharacterKongfu(KungfuType type)
    : CharacterKongfu(CharacterKongfuDBData{.kongfuType = type, .level = 1, .curExp = 1}) {}

CharacterKongfu::CharacterKongfu(const CharacterKongfuDBData& row) : dbData(row) {
    RefeshKungfuInfo();
}

void CharacterKongfu::RefeshKungfuInfo() {
    // One that the table no longer knows keeps the scale 1, and so does not wipe out its disciple's force.
    const KungfuConfigInfo* info = TDKongfuConfigTable::GetKungfuConfigInfo(dbData.kongfuType);
    if (!info) return;
    name = info->Name;
    desc = info->Desc;
    atkScale = info->GetAddition(dbData.level);
}

void CharacterKongfuData::Wrap(const CharacterKongfuDBData& row) {
    Index = row.index;
    KungfuLockState = row.kungfuLockState;
    // Only a learned slot gets a kungfu; in any other state the pointer is null, which the getters
    // take as an empty slot.
    CharacterKongfu =
        KungfuLockState == Game::KungfuLockState::Learned ? std::make_shared<Game::CharacterKongfu>(row) : nullptr;
}

CharacterKongfuDBData CharacterKongfuData::ToRow() const {
    CharacterKongfuDBData row = CharacterKongfu ? CharacterKongfu->dbData : CharacterKongfuDBData{};
    // The slot's own index and state go over the kungfu's copy, because a kungfu just learned was
    // made without them.
    row.index = Index;
    row.kungfuLockState = KungfuLockState;
    return row;
}

std::string CharacterKongfuData::GetIconName() const {
    return TDKongfuConfigTable::GetIconName(GetKungfuType());
}

bool CharacterKongfuData::AddExpForKungfuType(int id, int deltaExp) {
    if (!CharacterKongfu) return false;
    CharacterKongfuDBData& kungfu = CharacterKongfu->dbData;
    const int levelBefore = kungfu.level;
    // The last level gathers for ever.
    kungfu.curExp =
        static_cast<int>(std::min<int64_t>(kungfu.curExp + FoodBuffSystem::S().KongFuExp(deltaExp), INT_MAX));
    for (;;) {
        const int need = TDKongfuConfigTable::GetKungfuUpgradeInfo(kungfu.kongfuType, kungfu.level);
        // The experience must exceed the need: 150 points against 120 give a level and leave 30,
        // while exactly 120 still waits. A need of 0 or less ends the climb.
        if (need <= 0 || kungfu.curExp <= need) break;
        UpgradeLevels(id);
        kungfu.curExp -= need;
    }
    Clan().AddCharacterKongfuExp(id, Index, kungfu.curExp);
    if (kungfu.level == levelBefore) return false;
    // Sent once after the last level, so the row carries the final level and experience even when
    // several were gained.
    EventSystem::S().Send(EventID::OnKongfuLibraryUpgrade, id, ToRow());
    return true;
}

void CharacterKongfuData::UpgradeLevels(int id) {
    int& level = CharacterKongfu->dbData.level;
    level = std::min(level + 1, m_KungfuMaxLevel);
    // The scale is stored, not looked up when asked for, so without this the force would still use
    // the old level's.
    CharacterKongfu->RefeshKungfuInfo();
    Clan().AddCharacterKongfuLevel(id, Index, level);
}

} // namespace Moxhaven::Game
