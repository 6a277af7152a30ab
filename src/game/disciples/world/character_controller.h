#pragma once

#include "game/disciples/states/character_state_machine.h"
#include "game/disciples/world/character_model.h"
#include "game/disciples/world/character_view.h"

namespace Moxhaven::Game {

class CharacterStateBattle;
class FightGroup;
class SimGameTask;

/// One disciple or fighter in the world: its record, its figure and its state machine.
/// The character manager owns those of the sect. A battle makes its own, so a disciple keeps its state while it fights.
class CharacterController final : public Object, public ICharacterStateHander {
public:
    /// Enters `initState`, at the facility that the saved row names.
    CharacterController(int id, CharacterView* characterView, CharacterStateID initState,
                        CharacterCamp camp = CharacterCamp::OurCamp);
    CharacterController(const CharacterController&) = delete;

    CharacterController& GetCharacterController() override { return *this; }

    int CharacterId() const { return m_CharacterModel.Id(); }
    CharacterCamp characterCamp() const { return m_CharacterCamp; }
    CharacterModel& characterModel() { return m_CharacterModel; }
    const CharacterModel& characterModel() const { return m_CharacterModel; }
    const Ref<CharacterView>& characterView() const { return m_CharacterView; }

    // States.
    CharacterStateID CurState() const { return m_CurState; }
    /// Saves it too, unless it is `Battle`. Asking for the present state does nothing.
    void SetState(CharacterStateID state, FacilityType targetFacilityType = FacilityType::None);
    CharacterState* GetState(CharacterStateID id) { return m_StateMachine.GetState(id); }
    /// A frame on the grounds, and a frame of battle. Each does nothing in the other's place.
    void Update();
    void RefreshBattleState();

    // The figure.
    void MoveTo(Vec2 point, Action onArrival) const { m_CharacterView->MoveTo(point, std::move(onArrival)); }
    void RunTo(Vec2 point, Action onArrival) const { m_CharacterView->RunTo(point, std::move(onArrival)); }
    void Move(Vec2 offset) const { m_CharacterView->Move(offset); }
    void FaceTo(float x) const { m_CharacterView->FaceTo(GetPosition().x < x ? -1 : 1); }
    Vec2 GetPosition() const;
    void HideBody() const { m_CharacterView->HideBody(); }
    void ShowBody() const { m_CharacterView->ShowBody(); }

    // Battle.
    CharacterStateBattle* GetBattleState();
    Ref<CharacterController> FightTarget() const { return m_FightTarget; }
    void SetFightTarget(CharacterController* target) { m_FightTarget = target; }
    Ref<FightGroup> GetFightGroup() const { return m_FightGroup; }
    void SetFightGroup(Ref<FightGroup> group) { m_FightGroup = std::move(group); }
    bool IsDead() const { return m_CharacterModel.GetHp() <= 0; }
    bool WillBeDead() const { return m_CharacterModel.GetHp() - m_CachedDamage <= 0; }
    /// Owed now, and taken at `TriggerCachedDamage`.
    void CacheDamage(double damage) { m_CachedDamage += damage; }
    void TriggerCachedDamage() { OnDamaged(std::exchange(m_CachedDamage, 0)); }
    void OnDamaged(double damage) { m_CharacterModel.AddHp(-damage); }
    void OnEnterBattleField(Vec3 position);
    void OnExitBattleField();
    static float GetAtkRange() { return 1; }
    static float GetMoveSpeed() { return 1; }

    // Experience, tasks and collecting.
    void AddExp(int deltaExp) const { m_CharacterModel.AddExp(deltaExp); }
    int GetCurExp() const { return m_CharacterModel.GetExp(); }
    int GetExpLevelUpNeed() const { return m_CharacterModel.GetExpLevelUpNeed(); }
    int GetKongfuCount() const { return m_CharacterModel.GetKongfuCount(); }
    Ref<SimGameTask> CurTask() const { return m_CurTask; }
    /// Saves the task's id, or -1 for null.
    void SetCurTask(SimGameTask* task);
    CollectedObjType CollectObjType() const { return m_CharacterModel.GetCollectedObjType(); }
    void SetCollectObjType(CollectedObjType type) const { m_CharacterModel.SetCollectedObjType(type); }

    // What hangs over its head.
    void SpawnTaskRewardBubble();
    void HideTaskRewardBubble() const;
    void SpawnWorkTipWhenCollectedObj(CollectedObjType type) const;
    void SpawnWorkTipWhenWorkInFacility(FacilityType type) const;
    void ReleaseWorkTip() const { m_CharacterView->ReleaseWorkTip(); }
    void SpawnWorkProgressBar() const;
    void ReleaseWorkProgressBar() const { m_CharacterView->ReleaseProgressBar(); }
    void SetWorkProgressPercent(float percent) const;
    void SpawnFacilityWorkRewardPop(FacilityType type, int count) const;
    void SpawnCollectedObjWorkReward(RawMaterial material, int count) const;
    void SpawnCollectedObjWorkRewardWithDelay(RawMaterial material, int count, float delay) const;

    /// The player chose this disciple for a node, so it runs there. Cleared as it sets off.
    bool ManualSelectedToCollectObj = false;

private:
    Ref<CharacterWorkTip> SpawnWorkTip() const;
    Ref<Node> Hang(Ref<Node> widget, Vec3 position) const;

    CharacterModel m_CharacterModel;
    Ref<CharacterView> m_CharacterView;
    CharacterCamp m_CharacterCamp;
    CharacterStateMachine m_StateMachine;
    CharacterStateID m_CurState = CharacterStateID::None;
    Ref<SimGameTask> m_CurTask;
    Ref<CharacterController> m_FightTarget;
    Ref<FightGroup> m_FightGroup;
    double m_CachedDamage = 0;
};

} // namespace Moxhaven::Game
