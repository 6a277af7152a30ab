#pragma once

#include "base/geometry.h"
#include "base/ordered_map.h"
#include "framework/runtime/events/event_register_helper.h"
#include "game/model/game_namespace.h"

namespace Moxhaven::Game {

class CharacterController;
class KongfuAnimStrategy;

/// A duel. In each bout the two run to a meeting place and one attacks; they take turns until one of them is dead.
class FightGroup : public Object, public std::enable_shared_from_this<FightGroup> {
public:
    FightGroup(int id, Ref<CharacterController> ourCharacter, Ref<CharacterController> enemyCharacter);

    void StartFight() { NextRound(); }
    /// Frees the two for other duels.
    void Release();

    const Ref<CharacterController>& OurCharacter() const { return m_OurCharacter; }
    const Ref<CharacterController>& EnemyCharacter() const { return m_EnemyCharacter; }
    bool IsCharacterInGroup(const Ref<CharacterController>& c) const;
    /// The distance at which the attack is made, then the distance after each of its hits.
    static std::vector<float> GetAtkRangeList(const std::string& atkAnimName);

    const int id;

private:
    void PrepareEffects();
    void NextRound();
    void StartToMove(float attackRange);

    void HandleEvent(int key, const Args& args);
    void OnMoveEnd();
    void OnAtkStart(CharacterController& attacker, const std::string& animName);
    void OnHit(CharacterController& attacker);
    void OnAtkEnd();

    CharacterController& Attacker() const;
    CharacterController& OpponentOf(const CharacterController& fighter) const;

    Ref<CharacterController> m_OurCharacter, m_EnemyCharacter;
    bool m_EnemyAttack = false;
    int m_ArriveCount = 0;
    /// Of the running bout: its attack's ranges, and the hits landed so far.
    std::vector<float> m_AtkRanges;
    int m_AtkEventIndex = 0;
    /// The effects of both fighters' attacks, by animation.
    OrderedMap<std::string, const KongfuAnimStrategy*> m_KongfuAnimMap;
    EventRegisterHelper m_Listeners{EventSystem::S()};
};

} // namespace Moxhaven::Game
