#pragma once

#include "game/disciples/record/character_item.h"
#include "game/model/battle_types.h"

namespace Moxhaven::Game {

/// A controller's way to its disciple's record, and the numbers that last only as long as the controller.
/// An enemy has no record: what would go through one does nothing.
class CharacterModel {
public:
    CharacterModel(int id, CharacterCamp camp);

    int Id() const { return m_Id; }
    /// Of a walk, in world units a second.
    float MoveSpeed() const { return m_MoveSpeed; }
    const CharacterItemPtr& characterItem() const { return m_CharacterItem; }

    double GetHp() const { return m_Hp; }
    void SetHp(double hp) { m_Hp = hp; }
    void AddHp(double delta) { m_Hp = std::max(0.0, m_Hp + delta); }
    double GetAtk() const { return m_Atk; }
    void SetAtk(float atk) { m_Atk = atk; }
    /// The force that it takes into battle, where equipment counts a second time.
    float GetBaseAtkValue() const;

    int GetExp() const { return m_CharacterItem ? m_CharacterItem->curExp : 0; }
    int GetExpLevelUpNeed() const { return m_CharacterItem ? m_CharacterItem->GetExpLevelUpNeed() : -1; }
    void AddExp(int deltaExp) const;
    /// Shares it among the learned kungfu, by the weights of their levels.
    void DistributionKungfuExp(int expValue) const;
    std::vector<KungfuType> GetKongfuTypeList() const;
    int GetKongfuCount() const { return m_CharacterItem ? static_cast<int>(m_CharacterItem->kongfus.size()) : 0; }

    bool IsIdle() const { return m_CharacterItem && m_CharacterItem->IsFreeState(); }
    bool IsWoman() const { return m_CharacterItem && m_CharacterItem->IsWoman(); }
    int GetHeadId() const { return m_CharacterItem ? m_CharacterItem->headId : 1; }

    int GetCurTaskId() const { return m_CharacterItem ? m_CharacterItem->GetCurTaskId() : -1; }
    void SetCurTask(int taskId) const;
    void ClearCurTask() const;

    /// Saves a state without entering it.
    void SetDataState(CharacterStateID state, FacilityType target) const;
    FacilityType GetTargetFacilityType() const;
    CollectedObjType GetCollectedObjType() const;
    void SetCollectedObjType(CollectedObjType type) const;

private:
    int m_Id;
    double m_Hp = 0, m_Atk = 1;
    float m_MoveSpeed = 1.5f;
    CharacterItemPtr m_CharacterItem;
};

} // namespace Moxhaven::Game
