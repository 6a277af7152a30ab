// The levels of the facilities that make things: the library, the kitchen, the forge and the herb garden.
#pragma once

#include "game/model/item_types.h"
#include "game/model/kungfu_types.h"
#include "game/tables/facility_level_info.h"

namespace Moxhaven::Game {

struct TDFacilityKongfuLibrary : FacilityLevelRow {
    std::string unlockKongfu, kongfuList;
    int duration = 0, seat = 0;
    FIELDS_AFTER(FacilityLevelRow, unlockKongfu, kongfuList, duration, seat)
};

/// A scroll that copying may yield.
struct KungFuPoolConfig {
    KungfuType Kungfu;
    int Weight;
};

struct KongfuLibraryLevelInfo : FacilityLevelInfo {
    KongfuLibraryLevelInfo(const FacilityLevelInfo& price, const TDFacilityKongfuLibrary& row);

    int GetCurCapacity() const { return m_SeatOfCopying; }
    int GetDurationOfCopying() const { return m_DurationOfCopying; }
    const std::vector<KungFuPoolConfig>& GetKungFuPoolConfig() const { return m_KungFuPool; }
    const std::vector<KungfuType>& GetCurLevelUnlockedKongfuList() const { return m_UnlockedKongfuType; }
    /// At the highest level, its own.
    const std::vector<KungfuType>& GetNextLevelUnlockedKongfuList() const;

    /// In seconds.
    int m_DurationOfCopying;
    int m_SeatOfCopying;
    std::vector<KungfuType> m_UnlockedKongfuType;
    std::vector<KungFuPoolConfig> m_KungFuPool;
};

struct TDFacilityKongfuLibraryTable : FacilityLevelTable<TDFacilityKongfuLibraryTable, TDFacilityKongfuLibrary,
                                                         "FacilityKongfuLibrary", KongfuLibraryLevelInfo> {
    static std::vector<const KongfuLibraryLevelInfo*> GetKongfuLibraryLevelInfoList() { return AllLevels(); }
    /// The levels at which the seat of that number is the last one.
    static std::vector<const KongfuLibraryLevelInfo*> GetSameSoltList(int slotIndex) {
        return LevelsWithSeats(slotIndex);
    }
    /// Draws a scroll from the level's pool; `None` when there is nothing to draw.
    static KungfuType GetKungfuForWeightAndLevel(int kungfuLibraryLevel);
    static int GetDurationForLevel(int level);
};

struct TDFacilityKitchen : FacilityLevelRow {
    int foodLimit = 0, foodAddSpeed = 0;
    /// A dish, or -1.
    int unlockRecipe = 0;
    FIELDS_AFTER(FacilityLevelRow, foodLimit, foodAddSpeed, unlockRecipe)
};

struct KitchLevelInfo : FacilityLevelInfo {
    KitchLevelInfo(const FacilityLevelInfo& price, const TDFacilityKitchen& row)
        : FacilityLevelInfo(price), m_CurFoodLimit(row.foodLimit), m_CurFoodAddSpeed(row.foodAddSpeed) {}

    int GetCurFoodLimit() const { return m_CurFoodLimit; }
    int GetCurFoodAddSpeed() const { return m_CurFoodAddSpeed; }
    // At the highest level, its own.
    int GetNextFoodLimit() const;
    int GetNextFoodAddSpeed() const;

    int m_CurFoodLimit;
    /// Seconds for one unit of food.
    int m_CurFoodAddSpeed;
};

struct TDFacilityKitchenTable
    : FacilityLevelTable<TDFacilityKitchenTable, TDFacilityKitchen, "FacilityKitchen", KitchLevelInfo> {
    static int GetFoodMaxLimit(int level);
};

struct TDFacilityForgeHouse : FacilityLevelRow {
    std::string unlockEquip;
    FIELDS_AFTER(FacilityLevelRow, unlockEquip)
};

struct ForgeHouseInfo : FacilityLevelInfo {
    ForgeHouseInfo(const FacilityLevelInfo& price, const TDFacilityForgeHouse& row);

    /// The one piece that the level opens: a key of the equipment table.
    int EquipID;
    std::vector<EquipmentType> m_CurUnlockEquipmentTypeList;
};

struct TDFacilityForgeHouseTable
    : FacilityLevelTable<TDFacilityForgeHouseTable, TDFacilityForgeHouse, "FacilityForgeHouse", ForgeHouseInfo> {};

struct TDFacilityBaicaohu : FacilityLevelRow {
    std::string unlockHerbID;
    FIELDS_AFTER(FacilityLevelRow, unlockHerbID)
};

struct BaicaohuInfo : FacilityLevelInfo {
    BaicaohuInfo(const FacilityLevelInfo& price, const TDFacilityBaicaohu& row);

    HerbType GetCurMedicinalPowderType() const { return m_CurUnlockHerbType; }
    std::string GetCurMedicinalPowderName() const;

    HerbType m_CurUnlockHerbType;
};

struct TDFacilityBaicaohuTable
    : FacilityLevelTable<TDFacilityBaicaohuTable, TDFacilityBaicaohu, "FacilityBaicaohu", BaicaohuInfo> {};

} // namespace Moxhaven::Game
