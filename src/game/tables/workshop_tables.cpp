/*
 * Turns table rows into per-level facility records and answers lookups on them. Each record's
 * constructor builds on a shared price part and parses the row's text columns once, so later reads
 * are plain member access. Getters for the next level go back through the table's GetLevelInfo,
 * while the static lookups by level give zero or `None` when that finds no record.
 */
#include "game/tables/workshop_tables.h"

#include "base/numbers.h"
#include "base/random.h"
#include "base/text.h"
#include "framework/runtime/core/log.h"
#include "game/model/define.h"
#include "game/tables/goods_tables.h"

namespace Moxhaven::Game {

namespace {

// The result may be `info` itself, so the caller's record has to outlive the returned reference.
template <class LevelTable, class Info>
const Info& NextLevel(const Info& info, int highest) {
    // Capped so that the top level finds itself: with `highest` at 10, level 9 asks for 10, and
    // level 10 asks for min(11, 10), which is 10 again.
    const Info* next = LevelTable::GetLevelInfo(std::min(info.level + 1, highest));
    return next ? *next : info;
}

} // namespace

KongfuLibraryLevelInfo::KongfuLibraryLevelInfo(const FacilityLevelInfo& price, const TDFacilityKongfuLibrary& row)
    : FacilityLevelInfo(price), m_DurationOfCopying(row.duration), m_SeatOfCopying(row.seat) {
    for (const std::string& id : Split(row.unlockKongfu, ';'))
        m_UnlockedKongfuType.push_back(static_cast<KungfuType>(ParseInt(id)));
    // Here the second number of each cost pair is a drawing weight, not a price.
    for (const auto [id, weight] : CostItem::ParseList(row.kongfuList))
        m_KungFuPool.push_back({static_cast<KungfuType>(id), weight});
}

const std::vector<KungfuType>& KongfuLibraryLevelInfo::GetNextLevelUnlockedKongfuList() const {
    return NextLevel<TDFacilityKongfuLibraryTable>(*this, Define::FACILITY_MAX_KUNGFULIBRARY).m_UnlockedKongfuType;
}

KungfuType TDFacilityKongfuLibraryTable::GetKungfuForWeightAndLevel(int kungfuLibraryLevel) {
    const KongfuLibraryLevelInfo* info = GetLevelInfo(kungfuLibraryLevel);
    if (!info) return KungfuType::None;

    int sum = 0;
    for (const KungFuPoolConfig& scroll : info->m_KungFuPool) sum += scroll.Weight;
    // The upper bound is exclusive, hence the + 1. With weights 20, 30 and 50, a draw of 35 leaves
    // 15 after the first scroll and -15 after the second, which is taken. A scroll of weight 0 is
    // never picked, and an empty pool falls through to `None`.
    int draw = Random::Range(1, sum + 1);
    for (const KungFuPoolConfig& scroll : info->m_KungFuPool) {
        draw -= scroll.Weight;
        if (draw <= 0) return scroll.Kungfu;
    }
    return KungfuType::None;
}

int TDFacilityKongfuLibraryTable::GetDurationForLevel(int level) {
    const KongfuLibraryLevelInfo* info = GetLevelInfo(level);
    return info ? info->m_DurationOfCopying : 0;
}

int KitchLevelInfo::GetNextFoodLimit() const {
    return NextLevel<TDFacilityKitchenTable>(*this, Define::FACILITY_MAX_KITCHEN).m_CurFoodLimit;
}

int KitchLevelInfo::GetNextFoodAddSpeed() const {
    return NextLevel<TDFacilityKitchenTable>(*this, Define::FACILITY_MAX_KITCHEN).m_CurFoodAddSpeed;
}

int TDFacilityKitchenTable::GetFoodMaxLimit(int level) {
    if (const KitchLevelInfo* info = GetLevelInfo(level)) return info->m_CurFoodLimit;
    Log::w("当前伙房等级为空 = {0}", level);
    return 0;
}

// EquipID is declared before the list, and members are initialised in that order, so the list can
// be built from it.
ForgeHouseInfo::ForgeHouseInfo(const FacilityLevelInfo& price, const TDFacilityForgeHouse& row)
    : FacilityLevelInfo(price),
      EquipID(ParseInt(row.unlockEquip)),
      m_CurUnlockEquipmentTypeList{static_cast<EquipmentType>(EquipID)} {}

BaicaohuInfo::BaicaohuInfo(const FacilityLevelInfo& price, const TDFacilityBaicaohu& row)
    : FacilityLevelInfo(price), m_CurUnlockHerbType(static_cast<HerbType>(ParseInt(row.unlockHerbID))) {}

std::string BaicaohuInfo::GetCurMedicinalPowderName() const {
    return TDHerbConfigTable::GetHerbNameById(static_cast<int>(m_CurUnlockHerbType));
}

} // namespace Moxhaven::Game
