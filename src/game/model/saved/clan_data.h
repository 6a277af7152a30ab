#pragma once

#include "base/args.h"
#include "base/date_time.h"
#include "framework/runtime/save/data_dirty_handler.h"
#include "game/model/saved/character_db_data.h"
#include "game/model/saved/facility_db_data.h"
#include "game/model/saved/inventory_db_data.h"
#include "game/model/saved/slot_db_data.h"

namespace Moxhaven::Game {

/// The kinds of kungfu that the sect knows of.
struct KongfuData {
    int kongfuLibraryLevel = 1;
    std::vector<KungfuType> unlockedKongfuTypeList;
    FIELDS(kongfuLibraryLevel, unlockedKongfuTypeList)
};

/// The timers of one kind of raw-material node.
struct RawMatItemData {
    CollectedObjType collectObjType{};
    std::optional<std::string> lastShowBubbleTime;
    int collectTime = 0; ///< Whole seconds done on the running trip.
    FIELDS(collectObjType, lastShowBubbleTime, collectTime)
};

/// The sect's part of the save: its name, facilities, seats, disciples and stock.
/// Every change marks the save dirty; one that finds no row changes nothing and says nothing.
class ClanData : public DataDirtyHandler {
public:
    void SetDefaultValue() { AddMissingFacilities(); }
    /// A facility that the save has no row for is one that a new sect has.
    void OnDataLoadFinish() { AddMissingFacilities(); }

    const std::string& GetClanName() const { return clanName; }
    void SetClanName(std::string name);

    // Facilities.
    const std::vector<FacilityDbData::RowPtr>& GetAllFacility() const { return ownedFacilityData.facilityList; }
    FacilityDbData::RowPtr GetFacilityData(FacilityType type) const { return ownedFacilityData.GetFacilityData(type); }
    FacilityDbData::RowPtr GetFacilityItem(FacilityType type) const { return GetFacilityData(type); }
    int GetFacilityLevel(FacilityType type) const { return ownedFacilityData.GetFacilityLevel(type); }
    void SetFacilityState(FacilityType type, FacilityState state);
    void UpgradeFacility(FacilityType type, int deltaLevel);

    // Seats, each given as the row that it would make. Adding one that has a row changes nothing.
    const SoltRows& GetPracticeFieldData() const { return ownedPracticeFieldData.practiceFieldDBDatas; }
    void AddPracticeFieldData(const SoltDBDataBase& seat);
    void RefresPracticeDBData(const SoltDBDataBase& seat);
    void PraceTrainingIsOver(const SoltDBDataBase& seat);
    const SoltRows& GetKungfuLibraryData() const { return ownedKungfuLibraryData.kungfuLibraryDBDatas; }
    void AddKungfuLibraryData(const SoltDBDataBase& seat);
    void RefresKungfuDBData(const SoltDBDataBase& seat);
    void KungfuTrainingIsOver(const SoltDBDataBase& seat);
    const SoltRows& GetPatrolRoomData() const { return ownedPatrolRoomData.patrolRoomSoltDBData; }
    void AddPatrolRoomData(const SoltDBDataBase& seat);
    void RefresPatrolRoomDBData(const SoltDBDataBase& seat);
    void PatrolTrainingIsOver(const SoltDBDataBase& seat);

    // Disciples.
    void AddCharacter(CharacterDbData::RowPtr row);
    void RemoveCharacter(int id);
    void SetCharacterLevel(CharacterItemDbData& row, int level);
    void SetCharacterStage(CharacterItemDbData& row, int stage);
    /// Sets it, despite the name; so do the two for kungfu.
    void AddCharacterExp(CharacterItemDbData& row, int exp);
    void SetCharacterStateDBData(int id, CharacterStateID state, FacilityType target);
    void SetCharacterTaskDBData(int id, int taskId);
    void ClearCharacterTaskDBData(int id) { SetCharacterTaskDBData(id, -1); }
    void SetAtkValue(int id, float value);
    void SetCharacterCollectedObjType(int id, CollectedObjType type);
    void AddEquipment(int id, const WornPiece& piece);
    void UpGradeEquipment(int id, const WornPiece& piece) { AddEquipment(id, piece); }
    void UnlockEquip(int id, UnlockContent content);
    void AddKungfu(int id, const CharacterKongfuDBData& slot);
    /// By the slot's index, because one kungfu may be learned in two slots.
    void AddCharacterKongfuExp(int id, int index, int exp);
    void AddCharacterKongfuLevel(int id, int index, int level);

    // The stock. `item` only names the stack.
    const std::vector<PropItemDbData>& GetPropList() const { return inventoryData.propList; }
    const std::vector<HerbItemDbData>& GetHerbList() const { return inventoryData.herbDBDataList; }
    const std::vector<KungfuItemDbData>& GetkungfuDBDataList() const { return inventoryData.kungfuList; }
    const std::vector<ArmsDBData>& GetArmsDBDataList() const { return inventoryData.armsDBDataList; }
    const std::vector<ArmorDBData>& GetArmorDBDataList() const { return inventoryData.armorDBDataList; }
    void AddPropItem(const PropItemDbData& item, int delta);
    void AddHerb(const HerbItemDbData& item, int delta);
    /// Announces `OnGetKungFu` with the scroll.
    void AddKungfu(const KungfuItemDbData& item, int delta, const Arg& scroll = {});
    void AddArms(const ArmsDBData& item, int delta);
    void AddArmor(const ArmorDBData& item, int delta);
    void RemovePropItem(const PropItemDbData& item, int remaining);
    void RemoveHerb(const HerbItemDbData& item, int remaining);
    void RemoveKungfu(const KungfuItemDbData& item, int remaining);
    void RemoveArms(const ArmsDBData& item, int remaining);
    void RemoveArmor(const ArmorDBData& item, int remaining);

    void UnlockKongfu(KungfuType type);

    // Raw-material nodes.
    /// For a node that has never shown one, a text that reads as the start of today.
    std::string GetLastShowBubbleTime(CollectedObjType type) const;
    void SetLastShowBubbleTime(CollectedObjType type, DateTime time);
    int GetObjCollectedTime(CollectedObjType type) const;
    void SetObjCollectedTime(CollectedObjType type, int seconds);

    std::string clanName;
    FacilityDbData ownedFacilityData;
    PracticeFieldData ownedPracticeFieldData;
    KungfuLibraryData ownedKungfuLibraryData;
    PatrolRoomData ownedPatrolRoomData;
    CharacterDbData ownedCharacterData;
    InventoryDbData inventoryData;
    KongfuData kongfuData;
    std::vector<RawMatItemData> rawMatItemDataList;

private:
    void AddMissingFacilities();
    /// Marks the save dirty, and hands the record back to be changed.
    template <class Record>
    Record& Edit(Record& record) {
        SetDataDirty();
        return record;
    }
    CharacterDbData::RowPtr EditCharacter(int id) { return Edit(ownedCharacterData).Find(id); }

    FIELDS(clanName, ownedFacilityData, ownedPracticeFieldData, ownedKungfuLibraryData, ownedPatrolRoomData,
           ownedCharacterData, inventoryData, kongfuData, rawMatItemDataList)
};

} // namespace Moxhaven::Game
