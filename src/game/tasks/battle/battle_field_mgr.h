#pragma once

#include "engine/scene/node.h"
#include "framework/runtime/events/event_register_helper.h"
#include "game/model/battle_types.h"
#include "game/model/enemy_config.h"
#include "game/model/item_types.h"
#include "game/model/mgr.h"
#include "game/tasks/battle/battle_floor.h"

namespace Moxhaven::Game {

class BattleField;
class CharacterController;
class FightGroup;
struct EnemyInfo;

/// Runs a battle, from `OnEnterBattle` {enemy groups, the chosen disciples, herbs} to `OnExitBattle`.
///
/// Numbers decide it: every second each fighter comes to owe a share of the other side's attack. The duels only decide
/// when that debt is paid, for it is taken from the hit points when the fighter is next hit.
class BattleFieldMgr : public Component, public IMgr {
    COMPONENT(BattleFieldMgr, Component)

public:
    using Fighters = std::vector<Ref<CharacterController>>;

    /// In seconds. Running out of it is a defeat.
    static constexpr int BattleMaxTime = 30;
    static constexpr Vec2 BattleAreaLeftBottom{38, -1.1f}, BattleAreaRightTop{44, 1.5f};
    /// The arenas' paved ellipse as the stage draws it, 1.2 times as large as on the designed screen so that it holds
    /// the whole battle area, less half a figure's width and the depth of its feet. The battle camera sees as much
    /// more as well.
    static constexpr BattleFloor Floor{
        BattleAreaLeftBottom, BattleAreaRightTop, {41, 0.2f}, {4.5f - 0.45f, 2.295f - 0.31f}};

    void OnInit() override;
    void OnUpdate() override;
    void OnDestroyed() override { m_Listeners.UnRegisterAll(); }

    /// Doubles of the chosen disciples, which share their records but not their bodies or states.
    const Fighters& OurCharacterList() const { return m_OurCharacterList; }
    const Fighters& EnemyCharacterList() const { return m_EnemyCharacterList; }
    const Ref<BattleField>& battleField() const { return m_BattleField; }

    void StopBattleCoroutine() { m_Countdown.Stop(); }

    /// Pairs each of ours that is free with the nearest free enemy.
    void SpawnFightGroup(const Fighters& ourList, const Fighters& enemyList);
    void OnFightGroupCharacterDead(FightGroup& group);
    void RemoveFightGroup(const FightGroup& group);

    /// The nearest living opponent of `camp`.
    Ref<CharacterController> GetNearestCharacterAlive(CharacterCamp camp, Vec2 pos) const;
    static Ref<CharacterController> GetNearestCharacterAlive(const Fighters& list, Vec2 pos);
    static bool IsCharacterValid(const Ref<CharacterController>& c);
    static const EnemyInfo* GetEnemyInfo(int id);
    /// 75 is "01:15".
    static std::string SplicingTime(int seconds);

private:
    /// What a side brought to the stage. It does not shrink as its fighters fall.
    struct Strength {
        void Enlist(CharacterController& fighter, float fighterAtk, float fighterHp);

        double atk = 0, hp = 0;
    };

    void OnEnterBattle(int key, const Args& args);
    void OnExitBattle();
    void ClearStage();

    void SpawnOurCharacter(int id);
    void SpawnEnemyCharacter(const EnemyConfig& group);
    CharacterController& AddFighter(int id, Node& body, CharacterCamp camp, Vec3 position);
    void OnAllEnemyLoaded();
    /// The herb's effect as a fraction; 0 when it was not brought.
    float HerbEffect(HerbType herb) const;

    void ApplyDamage();
    void RefressProgress();
    void EndBattle(bool won);
    Routine BattleCountdown(int seconds);

    Ref<BattleField> m_BattleField;
    /// Owns the fighters of both lists.
    std::vector<std::shared_ptr<CharacterController>> m_Fighters;
    Fighters m_OurCharacterList, m_EnemyCharacterList;
    Strength m_OurTotal, m_EnemyTotal;
    std::vector<std::shared_ptr<FightGroup>> m_FightGroupList;
    int m_FightGroupId = 1;
    std::vector<HerbType> m_SelectedHerbList;

    bool m_IsBattleBegin = false, m_IsBattleEnd = false;
    float m_ApplyDamageTime = 0;
    RoutineHandle m_Countdown;
    EventRegisterHelper m_Listeners{EventSystem::S()};
};

} // namespace Moxhaven::Game
