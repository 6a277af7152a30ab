/*
 * Looks up and changes the saved disciples by id. Edits of a kungfu slot go through `LearnedBy`,
 * which finds the disciple and then the slot's learned row, and they do nothing when either is
 * missing. Nothing here marks the save dirty; `ClanData` does that before it calls in.
 */
#include "game/model/saved/character_db_data.h"

#include <algorithm>

namespace Moxhaven::Game {
namespace {

CharacterKongfuDBData* LearnedBy(const CharacterDbData::RowPtr& disciple, int index) {
    return disciple ? disciple->FindLearned(index) : nullptr;
}

} // namespace

// Replaces the whole row of that type, step included, but leaves its unlock flag alone. A piece of
// another type is ignored.
void CharaceterDBEquipmentData::AddEquipment(const WornPiece& piece) {
    if (piece.type == PropType::Arms) CharacterDBArms = {{piece.type, piece.step}, static_cast<ArmsType>(piece.id)};
    if (piece.type == PropType::Armor) CharacterDBArmor = {{piece.type, piece.step}, static_cast<ArmorType>(piece.id)};
}

void CharaceterDBEquipmentData::UpGradeEquipment(PropType type) {
    const auto raise = [](int& step) { step = std::min(step + 1, static_cast<int>(Step::Nine)); };
    if (type == PropType::Arms) raise(CharacterDBArms.Class);
    if (type == PropType::Armor) raise(CharacterDBArmor.Class);
}

void CharaceterDBEquipmentData::UnlockEquip(UnlockContent content) {
    if (content == UnlockContent::EquipArmor) IsDBArmorUnlock = true;
    if (content == UnlockContent::EquipWeapon) IsDBArmsUnlock = true;
}

// Walks back past newer rows in other states to the latest learned one. The pointer leads into
// `kongfuDatas`, so it must not be kept across an append, which may move the rows.
CharacterKongfuDBData* CharacterItemDbData::FindLearned(int index) {
    const auto found = std::find_if(kongfuDatas.rbegin(), kongfuDatas.rend(), [=](const CharacterKongfuDBData& row) {
        return row.index == index && row.kungfuLockState == KungfuLockState::Learned;
    });
    return found == kongfuDatas.rend() ? nullptr : &*found;
}

CharacterDbData::RowPtr CharacterDbData::Find(int id) const {
    const auto found = std::ranges::find(characterList, id, &CharacterItemDbData::id);
    return found == characterList.end() ? nullptr : *found;
}

// `row` must not be null, since its id is read first. When the id is taken, the existing row stays
// and the new one is dropped.
void CharacterDbData::AddCharacter(RowPtr row) {
    if (!Find(row->id)) characterList.push_back(std::move(row));
}

void CharacterDbData::RemoveCharacter(int id) {
    std::erase_if(characterList, [=](const RowPtr& row) { return row->id == id; });
}

void CharacterDbData::AddKonfuExp(int id, int index, int exp) {
    if (CharacterKongfuDBData* kungfu = LearnedBy(Find(id), index)) kungfu->curExp = exp;
}

void CharacterDbData::AddCharacterKongfuLevel(int id, int index, int level) {
    if (CharacterKongfuDBData* kungfu = LearnedBy(Find(id), index)) kungfu->level = level;
}

bool CharacterDbData::IsHaveCharacterLevelGreaterNumber(int n) const {
    return std::ranges::any_of(characterList, [=](const RowPtr& row) { return row->level >= n; });
}

} // namespace Moxhaven::Game
