/*
 * Runs the duel between one of our fighters and one enemy as a loop of rounds. A round picks the
 * attacker and an attack and sends both fighters to their spots; once both have arrived the
 * attacker strikes, and each hit may push the victim back. The end of the attack opens the next
 * round, or hands the duel to the field manager if somebody is dead. Orders go out through the
 * fighters' battle states and answers come back as events, so a round moves on only when these
 * arrive.
 */
#include "game/tasks/battle/fight_group.h"

#include "game/disciples/world/character_controller.h"
#include "game/model/event_id.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/tables/battle_tables.h"
#include "game/tables/kungfu_tables.h"
#include "game/tasks/battle/battle_field_mgr.h"
#include "game/tasks/battle/character_state_battle.h"
#include "game/tasks/battle/kongfu_anim_strategy.h"

namespace Moxhaven::Game {

namespace {

// The place must be set before the state, because a move copies its target as it is entered.
void SendTo(CharacterController& fighter, Vec2 place) {
    fighter.GetBattleState()->MoveTargetPos = place;
    fighter.GetBattleState()->SetState(BattleStateID::Move);
}

} // namespace

FightGroup::FightGroup(int id, Ref<CharacterController> ourCharacter, Ref<CharacterController> enemyCharacter)
    : id(id), m_OurCharacter(std::move(ourCharacter)), m_EnemyCharacter(std::move(enemyCharacter)) {
    // Both fighters are given a plain pointer to this group, which `Release` takes back.
    // Construction starts no round; that needs a call of `NextRound`.
    for (const auto& fighter : {m_OurCharacter, m_EnemyCharacter}) {
        fighter->SetFightGroup(this);
        fighter->SetFightTarget(&OpponentOf(*fighter));
    }
    for (const EventID event :
         {EventID::OnBattleMoveEnd, EventID::OnBattleAtkEvent, EventID::OnBattleAtkStart, EventID::OnBattleAtkEnd})
        m_Listeners.Register(event, {this, &FightGroup::HandleEvent});
    PrepareEffects();
}

void FightGroup::PrepareEffects() {
    // An animation already in the map is skipped, so one shared by several kinds, or by both
    // fighters, has its effects prepared once.
    const auto prepare = [this](const KongfuAnimConfig* config) {
        if (!config || m_KongfuAnimMap.Contains(config->animName)) return;
        m_KongfuAnimMap.Add(config->animName, &KongfuAnimStrategies::S().For(*config))->ParpareEffectPool();
    };
    std::vector<KungfuType> kinds = m_OurCharacter->characterModel().GetKongfuTypeList();
    // The plain attack is added to whatever was learned, as a disciple without any kungfu still
    // has to strike.
    kinds.push_back(KungfuType::Attack);
    for (const KungfuType kind : kinds) prepare(TDKongfuAnimationConfigTable::GetAnimConfig(static_cast<int>(kind)));
    if (const EnemyInfo* enemy = BattleFieldMgr::GetEnemyInfo(m_EnemyCharacter->CharacterId()))
        for (const std::string& name : enemy->animNameList) prepare(TDKongfuAnimationConfigTable::GetAnimConfig(name));
}

void FightGroup::Release() {
    m_OurCharacter->SetFightGroup(nullptr);
    m_EnemyCharacter->SetFightGroup(nullptr);
    m_Listeners.UnRegisterAll();
}

bool FightGroup::IsCharacterInGroup(const Ref<CharacterController>& c) const {
    return c && (c == m_OurCharacter || c == m_EnemyCharacter);
}

// The first range is the distance at which the duel takes its places, and the later ones belong to
// the hits. An attack without a row starts from a distance of 2.
std::vector<float> FightGroup::GetAtkRangeList(const std::string& atkAnimName) {
    const KongfuAnimConfig* config = TDKongfuAnimationConfigTable::GetAnimConfig(atkAnimName);
    return config ? config->atkRangeList : std::vector{2.0f, 0.2f};
}

CharacterController& FightGroup::Attacker() const {
    return *(m_EnemyAttack ? m_EnemyCharacter : m_OurCharacter);
}

// Compares addresses and takes anyone who is not our fighter for the enemy, so callers must pass
// one of the two.
CharacterController& FightGroup::OpponentOf(const CharacterController& fighter) const {
    return *(&fighter == m_OurCharacter.get() ? m_EnemyCharacter : m_OurCharacter);
}

// While both can stand another hit the turns alternate. If neither can, the enemy strikes, because
// our fighter is tested first.
void FightGroup::NextRound() {
    m_AtkEventIndex = 0;
    // Whoever cannot survive another hit loses the turn.
    m_EnemyAttack = m_OurCharacter->WillBeDead() || (!m_EnemyCharacter->WillBeDead() && !m_EnemyAttack);

    CharacterStateBattle& attacker = *Attacker().GetBattleState();
    attacker.SetNextAtkAnimName();
    if (attacker.NextAtkAnimName().empty()) return Log::e("Atk anim name is empty: ");
    m_AtkRanges = GetAtkRangeList(attacker.NextAtkAnimName());
    // A row may exist with no ranges in it. One entry is put in, as the first is read straight
    // away.
    if (m_AtkRanges.empty()) m_AtkRanges = {1};
    StartToMove(m_AtkRanges.front());
}

void FightGroup::StartToMove(float attackRange) {
    const auto spots = BattleFieldMgr::Floor.ChooseDuelSpots(m_OurCharacter->GetPosition(), attackRange);
    SendTo(*m_EnemyCharacter, spots.enemy);
    SendTo(*m_OurCharacter, spots.ours);
}

void FightGroup::HandleEvent(int key, const Args& args) {
    const auto fighter = args[0].TryGet<Ref<CharacterController>>().value_or(nullptr);
    // The events tell of fighters from every duel, so each group drops those that are not its own.
    if (!IsCharacterInGroup(fighter)) return;
    // The end of an attack may be the end of this duel.
    const auto keepAlive = shared_from_this();
    switch (static_cast<EventID>(key)) {
    case EventID::OnBattleMoveEnd: return OnMoveEnd();
    case EventID::OnBattleAtkStart: return OnAtkStart(*fighter, args.Get<std::string>(1));
    case EventID::OnBattleAtkEvent: return OnHit(*fighter);
    case EventID::OnBattleAtkEnd: return OnAtkEnd();
    default: return;
    }
}

void FightGroup::OnMoveEnd() {
    // The first to arrive only raises the count, and the attack waits for the second. A fighter
    // who was already in place counts too, as its move still reports an end.
    if (++m_ArriveCount < 2) return;
    m_ArriveCount = 0;
    // A short way may have been run backwards and a long one away from the opponent, so both turn
    // to each other before the blow.
    m_EnemyCharacter->FaceTo(m_OurCharacter->GetPosition().x);
    m_OurCharacter->FaceTo(m_EnemyCharacter->GetPosition().x);
    Attacker().GetBattleState()->SetState(BattleStateID::Attack);
}

void FightGroup::OnAtkStart(CharacterController& attacker, const std::string& animName) {
    const KongfuAnimStrategy* effects = m_KongfuAnimMap.ValueOr(animName);
    // An attack for which nothing was prepared goes on without effects or sound.
    if (!effects) return;
    effects->PlayAttackEffect(*attacker.characterView()->Body());
    effects->PlayFootEffect(attacker.characterView()->FootAnchor().get());
    effects->PlayAttackSound();
    effects->PlayHurtEffect(MainGameMgr::S().node(), OpponentOf(attacker).GetPosition());
}

void FightGroup::OnHit(CharacterController& attacker) {
    CharacterController& victim = OpponentOf(attacker);
    if (victim.IsDead() || m_AtkRanges.empty()) return;
    // The index stops at the last range, so hits beyond the list repeat it.
    m_AtkEventIndex = std::min(m_AtkEventIndex + 1, static_cast<int>(m_AtkRanges.size()) - 1);
    // Ranges of 1, 1.5 and 2 push the victim by 0.5 on the first hit and by 1 from the second on.
    // The fallback of 2 and 0.2 gives -1.8, raised to 0, so there is no push.
    victim.GetBattleState()->HitbackDistance = std::max(m_AtkRanges[m_AtkEventIndex] - m_AtkRanges.front(), 0.0f);
    victim.GetBattleState()->SetState(BattleStateID::Attacked);
}

void FightGroup::OnAtkEnd() {
    // Death is acted on only here, so an attack that kills is still played to its end.
    if (!m_OurCharacter->IsDead() && !m_EnemyCharacter->IsDead()) return NextRound();
    MainGameMgr::S().battleFieldMgr()->OnFightGroupCharacterDead(*this);
}

} // namespace Moxhaven::Game
