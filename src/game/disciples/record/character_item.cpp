/*
 * Turns experience into levels, levels into stages and stages into opened equipment places or
 * kungfu slots, and works out the force that results. A disciple must be given its row by Wrap
 * first, since levelling requires it. Whatever changes the force ends in CalculateForceValue,
 * which computes it afresh from the tables, the worn pieces and the slots. Changes are handed to
 * the clan's save as they happen, and new levels and stages are also sent as events.
 */
#include "game/disciples/record/character_item.h"

#include "base/format.h"
#include "base/text.h"
#include "framework/runtime/events/event_system.h"
#include "framework/runtime/timing/play_clock.h"
#include "game/facilities/buildings/facility_mgr.h"
#include "game/facilities/kitchen/food_buff_system.h"
#include "game/model/event_id.h"
#include "game/model/saved/clan_data.h"
#include "game/shell/save/game_data_mgr.h"
#include "game/tables/character_tables.h"
#include "game/tables/name_tables.h"

namespace Moxhaven::Game {

// The slots are numbered from 1 to 4 and start locked, so that UnlockContentOf and LearnKungfu can
// find them by index.
CharacterItem::CharacterItem() {
    for (int index = 1; index <= MaxKungfuNumber; ++index) kongfus.emplace(index, CharacterKongfuData(index));
}

// A candidate has no slots and wears nothing, so its force is just the table's figure for level 1
// of stage 1.
CharacterItem::CharacterItem(CharacterQuality quality, std::string desc, std::string name, int bodyId, int headId)
    : quality(quality), name(std::move(name)), desc(std::move(desc)), bodyId(bodyId), headId(headId) {
    CalculateForceValue();
}

void CharacterItem::Wrap(const std::shared_ptr<CharacterItemDbData>& row) {
    m_ItemDbData = row;
    startTime = row->startTime.value_or("");
    id = row->id;
    name = row->name.value_or("");
    level = row->level;
    stage = row->stage;
    curExp = row->curExp;
    quality = row->quality;
    bodyId = row->bodyId;
    headId = row->headId;
    collectedObjType = row->collectedObjType;
    characterStateId = row->characterStateId;
    for (const CharacterKongfuDBData& kungfu : row->kongfuDatas) kongfus[kungfu.index].Wrap(kungfu);
    characeterEquipmentData.Wrap(row->characeterDBEquipmentData);
    stageInfo = TDCharacterStageConfigTable::GetStageInfo(quality, stage);
    // Comes last, because the force reads the quality, stage, level, pieces and slots filled in
    // above.
    CalculateForceValue();
}

void CharacterItem::AddCharacterExp(int delta) {
    const int oldStage = stage;
    curExp += static_cast<int>(FoodBuffSystem::S().Exp(delta));
    // A level takes more than `need`, not just as much. With 250 points and a need of 100 each
    // time, two levels are gained and 50 points stay. At the lobby's cap UpgradeLevels does
    // nothing, yet the points are still taken, which is how the surplus is lost. A need of -1 ends
    // the loop.
    for (int need = GetExpLevelUpNeed(); need > 0 && curExp > need; need = GetExpLevelUpNeed()) {
        UpgradeLevels(1);
        curExp -= need;
    }
    Clan().AddCharacterExp(Require(m_ItemDbData), curExp);
    if (stage != oldStage) EventSystem::S().Send(EventID::OnCharacterUpgrade, id, stage);
}

void CharacterItem::UpgradeLevels(int delta) {
    const int cap = GetMaxLevelForLobby();
    if (level >= cap) return;
    level = std::min({level + delta, cap, MAX_LEVEL});
    Clan().SetCharacterLevel(Require(m_ItemDbData), level);
    EventSystem::S().Send(EventID::OnCharacterUpLevel, id, level);

    const int oldStage = std::exchange(stage, TDCharacterStageConfigTable::GetStage(quality, level));
    if (stage != oldStage) Clan().SetCharacterStage(*m_ItemDbData, stage);
    // One call may pass several stages: going from stage 1 to 3 opens what belongs to 2 and then
    // to 3, so nothing in between is missed.
    for (int reached = oldStage + 1; reached <= stage; ++reached) UnlockContentOf(reached);
    CalculateForceValue();
}

void CharacterItem::UnlockContentOf(int reachedStage) {
    const UnlockContentConfigInfo* unlock = TDCharacterStageConfigTable::GetUnlockForStage(quality, reachedStage);
    if (!unlock) return;
    if (unlock->UnlockContent != UnlockContent::LearnKongfu) {
        characeterEquipmentData.Unlock(unlock->UnlockContent);
        return Clan().UnlockEquip(id, unlock->UnlockContent);
    }
    // For a kungfu, `Count` is the index of the slot to open. A slot that is already open or in
    // use is left alone, so what was learned there stays.
    const auto slot = kongfus.find(unlock->Count);
    if (slot == kongfus.end() || slot->second.KungfuLockState != KungfuLockState::NotUnlocked) return;
    slot->second.KungfuLockState = KungfuLockState::NotLearning;
    Clan().AddKungfu(id, slot->second.ToRow());
}

int CharacterItem::GetExpLevelUpNeed() const {
    return TDCharacterStageConfigTable::GetExpLevelUpNeed(quality, stage, level);
}

int CharacterItem::GetMaxLevelForLobby() {
    return TDFacilityLobbyTable::GetPracticeLevelMax(FacilityMgr::GetLobbyCurLevel());
}

void CharacterItem::CalculateForceValue() {
    atkValue = TDCharacterStageConfigTable::GetAtk(quality, stage, level);
    for (const float ratio : {GetArmorAtkEnhanceRatio(), GetArmsAtkEnhanceRatio()}) {
        // An empty place holds -1, which would turn the force negative, so it is skipped. A base
        // of 100 with armour of 1.2, no arms and one kungfu of 1.5 gives 180.
        if (ratio != CharaceterEquipment::NOTHING_WORN) atkValue *= ratio;
    }
    for (const auto& [index, slot] : kongfus) atkValue *= slot.GetKungfuAtkScale();
    // A candidate's id is not its own yet.
    if (m_ItemDbData) Clan().SetAtkValue(id, atkValue);
}

void CharacterItem::LearnKungfu(int index, KungfuType type) {
    const auto found = kongfus.find(index);
    if (found == kongfus.end() || found->second.KungfuLockState != KungfuLockState::NotLearning) return;
    CharacterKongfuData& slot = found->second;
    slot.CharacterKongfu = std::make_shared<CharacterKongfu>(type);
    slot.KungfuLockState = KungfuLockState::Learned;
    // Saved only after the kungfu and the state are both set, because ToRow copies them into the
    // row.
    Clan().AddKungfu(id, slot.ToRow());
    CalculateForceValue();
}

void CharacterItem::AddKongfuExp(CharacterKongfuData& slot, int delta) {
    if (slot.AddExpForKungfuType(id, delta)) CalculateForceValue();
}

void CharacterItem::AddEquipmentItem(const CharaceterEquipment& equipment) {
    characeterEquipmentData.AddEquipment(equipment);
    CalculateForceValue();
}

void CharacterItem::SetCharacterStateData(CharacterStateID state, FacilityType target) {
    characterStateId = state;
    // The target is not kept in a member; GetTargetFacilityType reads it from the row.
    Clan().SetCharacterStateDBData(id, state, target);
}

void CharacterItem::SetCurTask(int taskId) const {
    Clan().SetCharacterTaskDBData(id, taskId);
}

void CharacterItem::ClearCurTask() const {
    Clan().ClearCharacterTaskDBData(id);
}

int CharacterItem::GetEntryTime() const {
    return (PlayClock::Now() - DateTime::ParseOrMin(startTime)).Days();
}

std::string CharacterItem::GetHeadIconName() const {
    return Format("{0}_{1}_{2}", ToLower(EnumName(quality)), bodyId, headId);
}

std::string CharacterItem::ShownName() const {
    return TDCharacterNameTable::Shown(name);
}

} // namespace Moxhaven::Game
