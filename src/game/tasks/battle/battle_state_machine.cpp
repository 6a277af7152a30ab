/*
 * Plays the poses, movement and sounds of one fighter in battle, one state at a time. Entering a
 * state starts its work, and only a move goes on frame by frame. Moves and attacks end by going
 * back to idle and sending an event, from which the duel decides what comes next; a hit finds its
 * own way to idle or death and sends none. Target, attack name and hitback distance are read from
 * `CharacterStateBattle` on entry, so they must be set before the state is asked for.
 */
#include "game/tasks/battle/battle_state_machine.h"

#include "engine/animation/tween.h"
#include "framework/runtime/events/event_system.h"
#include "game/disciples/world/character_controller.h"
#include "game/model/event_id.h"
#include "game/shell/audio/audio_manager.h"
#include "game/tasks/battle/battle_field_mgr.h"
#include "game/tasks/battle/character_state_battle.h"

namespace Moxhaven::Game {

namespace {

// The figures of the two camps name their clips differently, so callers give both names.
void PlayByCamp(CharacterController& fighter, std::string_view ours, std::string_view enemies, bool loop) {
    fighter.characterView()->PlayAnim(fighter.characterCamp() == CharacterCamp::OurCamp ? ours : enemies, loop);
}

// Idle has to come before the event. A listener may ask for a new state at once, as the duel does
// when it answers the end of a move with an attack, and setting idle afterwards would undo that.
void RestAndReport(IBattleStateHander& handler, EventID event) {
    handler.GetBattleState().SetState(BattleStateID::Idle);
    EventSystem::S().Send(event, &handler.GetCharacterController());
}

class StateBattleIdle : public BattleState {
public:
    using BattleState::BattleState;

    void Enter(IBattleStateHander* handler) override {
        CharacterController& fighter = handler->GetCharacterController();
        PlayByCamp(fighter, "idle_attack", "idle", true);
        // A fighter may come back here with no life left. Going straight on to `Dead` keeps the
        // body from standing in an idle pose.
        if (fighter.IsDead()) handler->GetBattleState().SetState(BattleStateID::Dead);
    }
    void Exit(IBattleStateHander*) override { Log::i("Character exit idle state"); }
};

/// For those who find no opponent at the start.
class StateBattleWait : public BattleState {
public:
    using BattleState::BattleState;

    void Enter(IBattleStateHander* handler) override {
        PlayByCamp(handler->GetCharacterController(), "practice", "idle", true);
    }
};

class StateBattleMove : public BattleState {
public:
    using BattleState::BattleState;

    void Enter(IBattleStateHander* handler) override {
        CharacterController& fighter = handler->GetCharacterController();
        fighter.characterView()->PlayRunAnim();
        // Copied on entry, so a target set later does not bend a move already under way.
        m_TargetPos = handler->GetBattleState().MoveTargetPos;
        // With 0.5 to go the fighter runs backwards and keeps its facing; with 2 to go it turns
        // first.
        if (std::abs(m_TargetPos.x - fighter.GetPosition().x) > kLongestBackstep) fighter.FaceTo(m_TargetPos.x);
    }

    // Heads straight for the target on both axes. A frame of 0.1 seconds allows a step of 0.25,
    // cut to 0.15 if no more is left.
    void Execute(IBattleStateHander* handler, float dt) override {
        CharacterController& fighter = handler->GetCharacterController();
        const Vec2 way = m_TargetPos - fighter.GetPosition();
        // A fighter who already stands close enough still reports its arrival, on the first
        // update. Past this line the way is longer than 0.1, so there is a direction to normalise.
        if (way.Length() <= kNearEnough) return RestAndReport(*handler, EventID::OnBattleMoveEnd);
        // A long frame must not carry the fighter past its target, or it might never arrive.
        fighter.Move(way.Normalized() * std::min(kMoveSpeed * dt, way.Length()));
    }

private:
    static constexpr float kMoveSpeed = 2.5f, kNearEnough = 0.1f;
    /// For a shorter way it is not worth turning round.
    static constexpr float kLongestBackstep = 0.8f;

    Vec2 m_TargetPos;
};

class StateBattleAttack : public BattleState {
public:
    using BattleState::BattleState;

    void Enter(IBattleStateHander* handler) override {
        CharacterController& fighter = handler->GetCharacterController();
        const std::string& attack = handler->GetBattleState().NextAtkAnimName();
        // The name goes with the event because the duel looks up the effects by it. It must have
        // been drawn before this state is entered.
        EventSystem::S().Send(EventID::OnBattleAtkStart, &fighter, attack);
        fighter.characterView()->PlayAnim(attack, false,
                                          {this, [handler] { RestAndReport(*handler, EventID::OnBattleAtkEnd); }});
    }
};

/// Takes the damage that is owed, and slides backwards.
class StateBattleAttacked : public BattleState {
public:
    using BattleState::BattleState;

    void Enter(IBattleStateHander* handler) override {
        CharacterController& fighter = handler->GetCharacterController();
        // The damage comes first, since the checks for death below have to see its result.
        fighter.TriggerCachedDamage();
        if (!fighter.IsDead()) {
            PlayByCamp(fighter, "hurt_1", "hurt", false);
            AudioManager::S().PlayCharacterAttackedSound(fighter.GetPosition());
        }
        const CharacterView& view = *fighter.characterView();
        // The face direction is negated to push the fighter away from where it looks: facing 1
        // with a distance of 0.8 gives -0.8.
        const float slide = handler->GetBattleState().HitbackDistance * static_cast<float>(-view.GetFaceDir());
        const Vec2 from = fighter.GetPosition();
        // The floor decides where the slide may end. The tween wants an offset and not a place, so
        // the start is subtracted again below.
        const float landing = BattleFieldMgr::Floor.Landing(from, from.x + slide, view.GetFaceDir(), fighter.IsDead());
        const Action recover{this, [handler] { Recover(*handler); }};
        Tween::MoveBy(view.node(), {landing - from.x, 0}, kSlideSeconds).SetEase(Ease::Linear).OnComplete(recover);
    }

private:
    static constexpr float kSlideSeconds = 0.1f;

    // Runs when the slide is over, by which time the duel may have asked for something else. Only
    // a fighter still in `Attacked` is sent to idle, so a newer move or attack is not cut short;
    // death overrides whatever state is current.
    static void Recover(IBattleStateHander& handler) {
        CharacterStateBattle& battle = handler.GetBattleState();
        if (handler.GetCharacterController().IsDead()) {
            battle.SetState(BattleStateID::Dead);
        } else if (battle.CurState() == BattleStateID::Attacked) {
            battle.SetState(BattleStateID::Idle);
        }
    }
};

class StateBattleDead : public BattleState {
public:
    using BattleState::BattleState;

    // Nothing leads out of this state, as `SetState` refuses all changes after it. It sends no
    // event: the duel looks for the dead when an attack ends.
    void Enter(IBattleStateHander* handler) override {
        CharacterController& fighter = handler->GetCharacterController();
        fighter.characterView()->PlayDeadAnim();
        AudioManager::S().PlayCharacterDeadSound(fighter.characterModel().IsWoman(), fighter.GetPosition());
    }
};

} // namespace

// `None` gets no object, as it stands for a machine that has not entered a state yet.
void BattleStateFactory::InitStateCreator() {
    RegisterPlayerState<StateBattleIdle>(BattleStateID::Idle);
    RegisterPlayerState<StateBattleAttack>(BattleStateID::Attack);
    RegisterPlayerState<StateBattleAttacked>(BattleStateID::Attacked);
    RegisterPlayerState<StateBattleMove>(BattleStateID::Move);
    RegisterPlayerState<StateBattleDead>(BattleStateID::Dead);
    RegisterPlayerState<StateBattleWait>(BattleStateID::Wait);
}

} // namespace Moxhaven::Game
