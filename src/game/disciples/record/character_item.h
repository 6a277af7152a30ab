#pragma once

#include "game/disciples/record/character_equipment.h"
#include "game/disciples/record/character_kongfu.h"

#include <map>

namespace Moxhaven::Game {

struct CharacterStageInfoItem;

/// A disciple, or a candidate waiting to be recruited: how experience becomes levels, what stages open, and the force
/// that comes of it all. A disciple writes every change through to its saved row; a candidate has none.
class CharacterItem {
public:
    static constexpr int MaxKungfuNumber = 4;
    static constexpr int MAX_LEVEL = 1000;

    /// A disciple, once it has been given its row by `Wrap`.
    CharacterItem();
    /// A candidate.
    CharacterItem(CharacterQuality quality, std::string desc, std::string name, int bodyId, int headId);

    void Wrap(const std::shared_ptr<CharacterItemDbData>& row);

    /// The food buffs raise the gain. What is beyond the lobby's cap is lost.
    void AddCharacterExp(int delta);
    void UpgradeLevels(int delta);
    /// -1 when the table lacks its stage.
    int GetExpLevelUpNeed() const;
    static int GetMaxLevelForLobby();
    void CalculateForceValue();

    /// Only an open, empty slot learns.
    void LearnKungfu(int index, KungfuType type);
    void AddKongfuExp(CharacterKongfuData& slot, int delta);

    void AddEquipmentItem(const CharaceterEquipment& equipment);
    float GetArmorAtkEnhanceRatio() const { return characeterEquipmentData.GetArmorAtkRate(); }
    float GetArmsAtkEnhanceRatio() const { return characeterEquipmentData.GetArmsAtkRate(); }
    std::shared_ptr<ItemBase> GetEquipmentForType(PropType type) const {
        return characeterEquipmentData.IsHavaEquipment(type);
    }

    void SetCharacterStateData(CharacterStateID state, FacilityType target);
    CharacterStateID GetCharacterStateID() const { return characterStateId; }
    bool IsFreeState() const { return characterStateId < CharacterStateID::Battle; }
    FacilityType GetTargetFacilityType() const {
        return m_ItemDbData ? m_ItemDbData->targetFacility : FacilityType::None;
    }
    CollectedObjType GetCollectObjType() const { return collectedObjType; }

    void SetCurTask(int taskId) const;
    void ClearCurTask() const;
    /// -1 for none.
    int GetCurTaskId() const { return m_ItemDbData ? m_ItemDbData->taskId : -1; }

    bool IsWoman() const { return bodyId == 1; }
    /// Whole days since joining.
    int GetEntryTime() const;
    /// The full-length portrait's sprite, such as "good_2_1".
    std::string GetHeadIconName() const;
    /// The sprite of the head alone, for lists.
    std::string GetHeadSpriteName() const { return "head_" + GetHeadIconName(); }
    /// `name` in the player's language.
    std::string ShownName() const;

    int id = 0, level = 1, stage = 1, curExp = 0;
    std::string startTime;
    CharacterQuality quality = CharacterQuality::Normal;
    CharacterStateID characterStateId = CharacterStateID::None;
    float atkValue = 0;
    std::string name; ///< As the name table writes it; show `ShownName()`.
    std::string desc; ///< A candidate's only; show it through `Tr`.
    CharaceterEquipmentData characeterEquipmentData;
    std::map<int, CharacterKongfuData> kongfus; ///< By index, from 1.
    int bodyId = 1, headId = 1;
    CollectedObjType collectedObjType = CollectedObjType::None;
    const CharacterStageInfoItem* stageInfo = nullptr;

private:
    void UnlockContentOf(int reachedStage);

    std::shared_ptr<CharacterItemDbData> m_ItemDbData;
};

using CharacterItemPtr = std::shared_ptr<CharacterItem>;

} // namespace Moxhaven::Game
