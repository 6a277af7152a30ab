// The saved disciples, with their kungfu and what they wear.
#pragma once

#include "base/fields.h"
#include "game/model/character_types.h"
#include "game/model/facility_types.h"
#include "game/model/item_types.h"
#include "game/model/kungfu_types.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Moxhaven::Game {

/// One kungfu slot at one time. Rows are only appended, so the last one of an index decides.
struct CharacterKongfuDBData {
    int index = 0;
    KungfuLockState kungfuLockState{};
    KungfuType kongfuType{};
    int level = 0, curExp = 0;
    FIELDS(index, kungfuLockState, kongfuType, level, curExp)
};

struct CharaceterDBEquipment {
    Game::PropType PropType{};
    int Class = 0;
    FIELDS(PropType, Class)
};

struct CharacterDBArms : CharaceterDBEquipment {
    ArmsType ArmsID{};
    FIELDS_AFTER(CharaceterDBEquipment, ArmsID)
};

struct CharacterDBArmor : CharaceterDBEquipment {
    ArmorType ArmorID{};
    FIELDS_AFTER(CharaceterDBEquipment, ArmorID)
};

/// A weapon or an armour, by its id in the equipment table.
struct WornPiece {
    PropType type{};
    int id = 0, step = 0;
};

struct CharaceterDBEquipmentData {
    void AddEquipment(const WornPiece& piece);
    /// Raises the row of that type by one class, up to the ninth.
    void UpGradeEquipment(PropType type);
    void UnlockEquip(UnlockContent content);

    Game::CharacterDBArms CharacterDBArms;
    bool IsDBArmsUnlock = false;
    Game::CharacterDBArmor CharacterDBArmor;
    bool IsDBArmorUnlock = false;
    FIELDS(CharacterDBArms, IsDBArmsUnlock, CharacterDBArmor, IsDBArmorUnlock)
};

struct CharacterItemDbData {
    /// The row that says what the slot has learned, or null.
    CharacterKongfuDBData* FindLearned(int index);
    int SavedKey() const { return id; }
    static void CheckFields(const auto& check) {
        check(
            &CharacterItemDbData::level, [](int level) { return level >= 1; }, "a level of 1 or more");
        check(
            &CharacterItemDbData::curExp, [](int exp) { return exp >= 0; }, "experience of 0 or more");
    }

    int id = 0;
    int level = 1; ///< A saved disciple without one is at the first, as a recruit is.
    int stage = 0;
    CharacterQuality quality{};
    int atkValue = 0; ///< Never read back: the force is worked out anew on loading.
    std::optional<std::string> startTime, name;
    int taskId = -1;
    CharacterStateID characterStateId = CharacterStateID::Wander;
    FacilityType targetFacility{};
    CharaceterDBEquipmentData characeterDBEquipmentData;
    std::vector<CharacterKongfuDBData> kongfuDatas;
    int curExp = 0, bodyId = 1, headId = 1;
    CollectedObjType collectedObjType{};
    FIELDS(id, level, stage, quality, atkValue, startTime, name, taskId, characterStateId, targetFacility,
           characeterDBEquipmentData, kongfuDatas, curExp, bodyId, headId, collectedObjType)
};

/// In the order in which they joined. Change it through `ClanData`, which marks the save dirty.
struct CharacterDbData {
    using RowPtr = std::shared_ptr<CharacterItemDbData>;

    RowPtr Find(int id) const;
    /// Refuses an id that is taken.
    void AddCharacter(RowPtr row);
    void RemoveCharacter(int id);
    /// Both set what the slot of that index has learned, despite their names.
    void AddKonfuExp(int id, int index, int exp);
    void AddCharacterKongfuLevel(int id, int index, int level);
    int GetCharacterCount() const { return static_cast<int>(characterList.size()); }
    /// Whether anyone has reached level `n`.
    bool IsHaveCharacterLevelGreaterNumber(int n) const;

    std::vector<RowPtr> characterList;
    FIELDS(characterList)
};

} // namespace Moxhaven::Game
