/*
 * Passes a controller's questions and changes on to the disciple's record, which is looked up
 * once, when the model is made. An enemy's record pointer stays null, so getters fall back to
 * neutral values and setters return early. The setters are const because they change the record
 * and not the model.
 */
#include "game/disciples/world/character_model.h"

#include "base/format.h"
#include "framework/runtime/core/log.h"
#include "game/disciples/character_mgr.h"
#include "game/model/saved/clan_data.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/shell/save/game_data_mgr.h"
#include "game/tables/kungfu_tables.h"

namespace Moxhaven::Game {
namespace {

int WeightOf(const CharacterKongfuData& slot) {
    const KungfuWeightConfig* row = TDKongfuStageConfigTable::GetKungfuweight(slot.GetKungfuLevel());
    return row ? row->Weight : 0;
}

} // namespace

CharacterModel::CharacterModel(int id, CharacterCamp camp) : m_Id(id) {
    // An enemy's id is of another table, and may well be some disciple's too.
    if (camp == CharacterCamp::OurCamp) m_CharacterItem = MainGameMgr::S().characterMgr()->GetCharacterItem(id);
}

float CharacterModel::GetBaseAtkValue() const {
    if (!m_CharacterItem) return 0;
    // A ratio of 0 or less counts as 1, so that it does not wipe out the product. With an attack
    // of 100, ratios of 1.5 and 0 give 150.
    const auto orOne = [](float rate) { return rate > 0 ? rate : 1; };
    const float armor = orOne(m_CharacterItem->GetArmorAtkEnhanceRatio());
    const float arms = orOne(m_CharacterItem->GetArmsAtkEnhanceRatio());
    Log::i(Format("Character: {0} armor atk ratio: {1} arms atk ratio: {2}", m_Id, armor, arms));
    return armor * arms * m_CharacterItem->atkValue;
}

void CharacterModel::AddExp(int deltaExp) const {
    if (m_CharacterItem) m_CharacterItem->AddCharacterExp(deltaExp);
}

void CharacterModel::DistributionKungfuExp(int expValue) const {
    if (!m_CharacterItem) return;
    // The sum is taken before any experience is handed out, since a slot that gains a level may
    // change its weight. It is 64 bits wide, which also keeps the product below from overflowing
    // an int.
    int64_t sum = 0;
    for (const auto& [index, slot] : m_CharacterItem->kongfus) sum += WeightOf(slot);
    for (auto& [index, slot] : m_CharacterItem->kongfus) {
        // Shares are rounded down and the rest is dropped: 100 over weights 1 and 2 gives 33 and
        // 66. Skipping weight 0 also avoids dividing by a sum of 0 when no slot has a weight.
        if (const int64_t weight = WeightOf(slot))
            m_CharacterItem->AddKongfuExp(slot, static_cast<int>(expValue * weight / sum));
    }
}

std::vector<KungfuType> CharacterModel::GetKongfuTypeList() const {
    std::vector<KungfuType> learned;
    if (!m_CharacterItem) return learned;
    for (const auto& [index, slot] : m_CharacterItem->kongfus) {
        // Slots without a kungfu are left out, so the list can be shorter than `GetKongfuCount()`,
        // which counts them too.
        if (slot.GetKungfuType() != KungfuType::None) learned.push_back(slot.GetKungfuType());
    }
    return learned;
}

void CharacterModel::SetCurTask(int taskId) const {
    if (m_CharacterItem) m_CharacterItem->SetCurTask(taskId);
}

void CharacterModel::ClearCurTask() const {
    if (m_CharacterItem) m_CharacterItem->ClearCurTask();
}

void CharacterModel::SetDataState(CharacterStateID state, FacilityType target) const {
    if (m_CharacterItem) m_CharacterItem->SetCharacterStateData(state, target);
}

FacilityType CharacterModel::GetTargetFacilityType() const {
    return m_CharacterItem ? m_CharacterItem->GetTargetFacilityType() : FacilityType::None;
}

CollectedObjType CharacterModel::GetCollectedObjType() const {
    return m_CharacterItem ? m_CharacterItem->collectedObjType : CollectedObjType::None;
}

void CharacterModel::SetCollectedObjType(CollectedObjType type) const {
    if (!m_CharacterItem) return;
    m_CharacterItem->collectedObjType = type;
    // The getter reads the record, so both copies must change together. An enemy has returned
    // above, as its id could match a disciple's saved row.
    Clan().SetCharacterCollectedObjType(m_Id, type);
}

} // namespace Moxhaven::Game
