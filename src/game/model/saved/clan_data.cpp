/*
 * Carries out changes to the sect's save by passing the touched record through `Edit`, which marks
 * the save dirty, and then letting that record's own type do the work. The three kinds of seat
 * share the helpers below and differ only in the list they hand over. Changes to a disciple by id
 * mostly go through `EditCharacter`, whose result is null for an unknown id and must be checked.
 * Because `Edit` usually runs before the lookup, a call that finds no row can still mark the save
 * dirty.
 */
#include "game/model/saved/clan_data.h"

#include "framework/runtime/events/event_system.h"
#include "game/model/event_id.h"

namespace Moxhaven::Game {
namespace {

// A seat is known by its facility and its slot number together, so slot 1 of two facilities makes
// two rows. The pointer leads into `rows` and is good only until the list changes.
SoltDBDataBase* FindSeat(SoltRows& rows, const SoltDBDataBase& seat) {
    const auto found = std::ranges::find_if(rows, [&](const SoltDBDataBase& row) {
        return row.facilityType == seat.facilityType && row.soltID == seat.soltID;
    });
    return found == rows.end() ? nullptr : &*found;
}

void AddSeat(SoltRows& rows, const SoltDBDataBase& seat) {
    if (!FindSeat(rows, seat)) rows.push_back(seat);
}

void RefreshSeat(SoltRows& rows, const SoltDBDataBase& seat) {
    if (SoltDBDataBase* row = FindSeat(rows, seat)) row->RefresDBData(seat);
}

// The row stays in the list and is only told that its training is over, so the seat can be
// refreshed again later without being added anew.
void FreeSeat(SoltRows& rows, const SoltDBDataBase& seat) {
    if (SoltDBDataBase* row = FindSeat(rows, seat)) row->TrainingIsOver();
}

// Takes the list as `auto&` so that the const getters get a pointer to const and the setters one
// they can write through.
auto* FindNode(auto& rows, CollectedObjType type) {
    const auto found = std::ranges::find(rows, type, &RawMatItemData::collectObjType);
    return found == rows.end() ? nullptr : &*found;
}

} // namespace

// Runs for a new sect and after each load, so it must leave existing rows alone: a facility with a
// row keeps its level and state. New rows get `subId` 1, and only the lobby starts ready to
// unlock. `Edit` is called just for a missing row, so a complete save is not marked dirty by
// loading it. `TotalCount` is the bound and gets no row.
void ClanData::AddMissingFacilities() {
    for (int id = static_cast<int>(FacilityType::Lobby); id < static_cast<int>(FacilityType::TotalCount); ++id) {
        const auto type = static_cast<FacilityType>(id);
        if (GetFacilityData(type)) continue;
        const bool isLobby = type == FacilityType::Lobby;
        Edit(ownedFacilityData).AddFacility(type, 1, isLobby ? FacilityState::ReadyToUnlock : FacilityState::Locked);
    }
}

void ClanData::SetClanName(std::string name) {
    Edit(clanName) = std::move(name);
    // Sent after the name is stored, so that a listener asking `GetClanName` reads the new one.
    EventSystem::S().Send(EventID::OnClanNameChange);
}

void ClanData::SetFacilityState(FacilityType type, FacilityState state) {
    Edit(ownedFacilityData).SetFacilityState(type, state);
}

void ClanData::UpgradeFacility(FacilityType type, int deltaLevel) {
    Edit(ownedFacilityData).UpgradeFacility(type, deltaLevel);
}

void ClanData::AddPracticeFieldData(const SoltDBDataBase& seat) {
    AddSeat(Edit(ownedPracticeFieldData).practiceFieldDBDatas, seat);
}

void ClanData::RefresPracticeDBData(const SoltDBDataBase& seat) {
    RefreshSeat(Edit(ownedPracticeFieldData).practiceFieldDBDatas, seat);
}

void ClanData::PraceTrainingIsOver(const SoltDBDataBase& seat) {
    FreeSeat(Edit(ownedPracticeFieldData).practiceFieldDBDatas, seat);
}

void ClanData::AddKungfuLibraryData(const SoltDBDataBase& seat) {
    AddSeat(Edit(ownedKungfuLibraryData).kungfuLibraryDBDatas, seat);
}

void ClanData::RefresKungfuDBData(const SoltDBDataBase& seat) {
    RefreshSeat(Edit(ownedKungfuLibraryData).kungfuLibraryDBDatas, seat);
}

void ClanData::KungfuTrainingIsOver(const SoltDBDataBase& seat) {
    FreeSeat(Edit(ownedKungfuLibraryData).kungfuLibraryDBDatas, seat);
}

void ClanData::AddPatrolRoomData(const SoltDBDataBase& seat) {
    AddSeat(Edit(ownedPatrolRoomData).patrolRoomSoltDBData, seat);
}

void ClanData::RefresPatrolRoomDBData(const SoltDBDataBase& seat) {
    RefreshSeat(Edit(ownedPatrolRoomData).patrolRoomSoltDBData, seat);
}

void ClanData::PatrolTrainingIsOver(const SoltDBDataBase& seat) {
    FreeSeat(Edit(ownedPatrolRoomData).patrolRoomSoltDBData, seat);
}

void ClanData::AddCharacter(CharacterDbData::RowPtr row) {
    Edit(ownedCharacterData).AddCharacter(std::move(row));
}

void ClanData::RemoveCharacter(int id) {
    Edit(ownedCharacterData).RemoveCharacter(id);
}

// Works on the row it is given, without a lookup by id. The row must be one that the save holds,
// or the change is not saved with the sect.
void ClanData::SetCharacterLevel(CharacterItemDbData& row, int level) {
    Edit(row).level = level;
}

void ClanData::SetCharacterStage(CharacterItemDbData& row, int stage) {
    Edit(row).stage = stage;
}

void ClanData::AddCharacterExp(CharacterItemDbData& row, int exp) {
    Edit(row).curExp = exp;
}

// State and target are written together, so a caller that changes only the state must pass the
// current target again.
void ClanData::SetCharacterStateDBData(int id, CharacterStateID state, FacilityType target) {
    if (const auto row = EditCharacter(id)) {
        row->characterStateId = state;
        row->targetFacility = target;
    }
}

void ClanData::SetCharacterTaskDBData(int id, int taskId) {
    if (const auto row = EditCharacter(id)) row->taskId = taskId;
}

void ClanData::SetAtkValue(int id, float value) {
    // The largest float that an int can hold.
    constexpr float kLimit = 2147483520.f;
    // Casting a float beyond the range of int is undefined, so the value is capped first: 3e9 is
    // stored as 2147483520, while 12.9 becomes 12. The next float above the limit is 2^31, one
    // more than an int can hold.
    if (const auto row = EditCharacter(id)) row->atkValue = static_cast<int>(std::min(value, kLimit));
}

void ClanData::SetCharacterCollectedObjType(int id, CollectedObjType type) {
    if (const auto row = EditCharacter(id)) row->collectedObjType = type;
}

void ClanData::AddEquipment(int id, const WornPiece& piece) {
    if (const auto row = EditCharacter(id)) row->characeterDBEquipmentData.AddEquipment(piece);
}

void ClanData::UnlockEquip(int id, UnlockContent content) {
    if (const auto row = EditCharacter(id)) row->characeterDBEquipmentData.UnlockEquip(content);
}

// Appends a row even if the slot already has one, because the last row of an index decides.
// Overwriting or sorting rows would change what `FindLearned` returns.
void ClanData::AddKungfu(int id, const CharacterKongfuDBData& slot) {
    if (const auto row = EditCharacter(id)) row->kongfuDatas.push_back(slot);
}

void ClanData::AddCharacterKongfuExp(int id, int index, int exp) {
    Edit(ownedCharacterData).AddKonfuExp(id, index, exp);
}

void ClanData::AddCharacterKongfuLevel(int id, int index, int level) {
    Edit(ownedCharacterData).AddCharacterKongfuLevel(id, index, level);
}

void ClanData::AddPropItem(const PropItemDbData& item, int delta) {
    InventoryDbData::Add(Edit(inventoryData).propList, item, delta);
}

void ClanData::AddHerb(const HerbItemDbData& item, int delta) {
    InventoryDbData::Add(Edit(inventoryData).herbDBDataList, item, delta);
}

void ClanData::AddKungfu(const KungfuItemDbData& item, int delta, const Arg& scroll) {
    InventoryDbData::Add(Edit(inventoryData).kungfuList, item, delta);
    // Sent after the stock has changed, so a listener already finds the scroll in it. It goes out
    // whatever `delta` is.
    EventSystem::S().Send(EventID::OnGetKungFu, Args{scroll});
}

void ClanData::AddArms(const ArmsDBData& item, int delta) {
    InventoryDbData::Add(Edit(inventoryData).armsDBDataList, item, delta);
}

void ClanData::AddArmor(const ArmorDBData& item, int delta) {
    InventoryDbData::Add(Edit(inventoryData).armorDBDataList, item, delta);
}

// Unlike the add methods, which take a difference, the remove methods take the count that is left:
// using 2 of 5 means passing 3.
void ClanData::RemovePropItem(const PropItemDbData& item, int remaining) {
    InventoryDbData::SetRemaining(Edit(inventoryData).propList, item, remaining);
}

void ClanData::RemoveHerb(const HerbItemDbData& item, int remaining) {
    InventoryDbData::SetRemaining(Edit(inventoryData).herbDBDataList, item, remaining);
}

void ClanData::RemoveKungfu(const KungfuItemDbData& item, int remaining) {
    InventoryDbData::SetRemaining(Edit(inventoryData).kungfuList, item, remaining);
}

void ClanData::RemoveArms(const ArmsDBData& item, int remaining) {
    InventoryDbData::SetRemaining(Edit(inventoryData).armsDBDataList, item, remaining);
}

void ClanData::RemoveArmor(const ArmorDBData& item, int remaining) {
    InventoryDbData::SetRemaining(Edit(inventoryData).armorDBDataList, item, remaining);
}

// Keeps the list free of duplicates; a kind already known is not added again.
void ClanData::UnlockKongfu(KungfuType type) {
    std::vector<KungfuType>& known = Edit(kongfuData).unlockedKongfuTypeList;
    if (std::ranges::count(known, type) == 0) known.push_back(type);
}

std::string ClanData::GetLastShowBubbleTime(CollectedObjType type) const {
    const RawMatItemData* row = FindNode(rawMatItemDataList, type);
    return row ? row->lastShowBubbleTime.value_or("") : "00:00:00";
}

void ClanData::SetLastShowBubbleTime(CollectedObjType type, DateTime time) {
    RawMatItemData* row = FindNode(Edit(rawMatItemDataList), type);
    // The first bubble of a node creates its row, with `collectTime` at 0. The pointer is taken
    // from `emplace_back` itself, since growing the list may move the rows.
    if (!row) row = &rawMatItemDataList.emplace_back(RawMatItemData{.collectObjType = type});
    row->lastShowBubbleTime = time.ToString();
}

int ClanData::GetObjCollectedTime(CollectedObjType type) const {
    const RawMatItemData* row = FindNode(rawMatItemDataList, type);
    return row ? row->collectTime : 0;
}

// Creates no row, unlike `SetLastShowBubbleTime`: without one the seconds are dropped and
// `GetObjCollectedTime` goes on returning 0. Here `Edit` comes after the lookup, so a miss does
// not mark the save dirty.
void ClanData::SetObjCollectedTime(CollectedObjType type, int seconds) {
    if (RawMatItemData* row = FindNode(rawMatItemDataList, type)) Edit(*row).collectTime = seconds;
}

} // namespace Moxhaven::Game
