/*
 * Runs a battle from spawning to outcome. OnEnterBattle clears the stage, places both sides
 * through AddFighter, pairs them into duels and starts the countdown. OnUpdate then refreshes the
 * fighters and, at each damage interval, lets ApplyDamage charge both sides and compare what is
 * left. EndBattle only announces the result: the fighters stay until OnExitBattle or the next
 * OnEnterBattle calls ClearStage. The side lists merely refer to controllers that m_Fighters owns,
 * so all three are emptied together.
 */
#include "game/tasks/battle/battle_field_mgr.h"

#include "base/format.h"
#include "base/random.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "game/disciples/character_mgr.h"
#include "game/disciples/world/character_controller.h"
#include "game/disciples/world/character_loader.h"
#include "game/model/event_id.h"
#include "game/shell/audio/music_mgr.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/tables/battle_tables.h"
#include "game/tables/goods_tables.h"
#include "game/tasks/battle/battle_field.h"
#include "game/tasks/battle/character_state_battle.h"
#include "game/tasks/battle/enemy_loader.h"
#include "game/tasks/battle/fight_group.h"

namespace Moxhaven::Game {

namespace {

using Fighters = BattleFieldMgr::Fighters;

constexpr float kApplyDamageInterval = 1;
/// Equal sides wear each other out in about this many seconds.
constexpr double kDamageDivisor = 15;
constexpr float kSightRange = 100;

bool IsFree(const Ref<CharacterController>& fighter) {
    return BattleFieldMgr::IsCharacterValid(fighter) && !fighter->GetFightGroup();
}

// Takes the list by value, so the filtering leaves the caller's side untouched.
Fighters FreeAmong(Fighters side) {
    std::erase_if(side, std::not_fn(IsFree));
    return side;
}

/// The fallen owe their share too, so the living are not hit harder as the side thins out.
void SpreadDamage(const Fighters& side, double opposingAtk) {
    // One roll serves the whole side for this tick. An opposing attack of 300 against three
    // fighters at luck 1 costs each 300 / 3 / 15, about 6.7. An empty side never reaches the
    // division.
    const float luck = Random::Range(0.8f, 1.2f);
    for (const auto& fighter : side)
        fighter->CacheDamage(opposingAtk / static_cast<double>(side.size()) / kDamageDivisor * luck);
}

double HitPointsOf(const Fighters& side) {
    double sum = 0;
    for (const auto& fighter : side) sum += fighter->characterModel().GetHp();
    return sum;
}

// A side that brought no hit points shows as 0 instead of dividing by zero.
float Share(double part, double whole) {
    return whole > 0 ? static_cast<float>(part / whole) : 0;
}

} // namespace

void BattleFieldMgr::OnInit() {
    m_BattleField = Scene::FindComponent<BattleField>();
    m_Listeners.Register(EventID::OnEnterBattle, {this, &BattleFieldMgr::OnEnterBattle});
    m_Listeners.Register(EventID::OnExitBattle, {this, &BattleFieldMgr::OnExitBattle});
}

void BattleFieldMgr::OnUpdate() {
    if (!m_IsBattleBegin || m_IsBattleEnd) return;
    // Loops over a copy, which keeps the fighters alive and the iteration valid even if a refresh
    // leads to m_Fighters being changed.
    for (const auto& fighter : std::vector(m_Fighters)) fighter->RefreshBattleState();

    m_ApplyDamageTime += Time::deltaTime();
    if (m_ApplyDamageTime < kApplyDamageInterval) return;
    // Starts again from zero, so a long frame yields a single tick and its surplus time is
    // dropped.
    m_ApplyDamageTime = 0;
    ApplyDamage();
}

// Coming and going.

void BattleFieldMgr::OnEnterBattle(int, const Args& args) {
    ClearStage();
    if (args.size() == 3) m_SelectedHerbList = args.Get<std::vector<HerbType>>(2);
    m_IsBattleBegin = true;
    m_IsBattleEnd = false;

    // The herbs must be set by now, because spawning reads HerbEffect to work out each fighter's
    // numbers.
    for (const auto& disciple : args.Get<Fighters>(1))
        if (disciple) SpawnOurCharacter(disciple->CharacterId());
    for (const EnemyConfig& group : args.Get<std::vector<EnemyConfig>>(0))
        for (int i = 0; i < group.Number; ++i) SpawnEnemyCharacter(group);
    // Pairing waits until both sides are complete, since it looks for the nearest enemy among all
    // of them.
    OnAllEnemyLoaded();

    MusicMgr::S().PlayBattleMusic();
    m_Countdown = StartRoutine(BattleCountdown(BattleMaxTime));
}

void BattleFieldMgr::OnExitBattle() {
    m_IsBattleBegin = false;
    ClearStage();
    MusicMgr::S().PlayMenuMusic();
}

void BattleFieldMgr::ClearStage() {
    StopBattleCoroutine();
    // The member list is emptied before the loop starts, so a group that gets removed during its
    // release cannot upset the iteration.
    for (const auto& group : std::exchange(m_FightGroupList, {})) group->Release();
    // Only our bodies are destroyed here; the enemies' go back through EnemyLoader, which supplied
    // them.
    for (const auto& fighter : m_OurCharacterList) fighter->characterView()->node().Destroy();
    EnemyLoader::S().ReleaseAll();
    m_OurCharacterList.clear();
    m_EnemyCharacterList.clear();
    m_Fighters.clear();
    m_OurTotal = m_EnemyTotal = {};
    // Every starting place is free again for the next spawn. This also puts back the stage's own
    // backdrop, so a clan's arena has to be chosen after this call.
    m_BattleField->OnBattleEnd();
}

void BattleFieldMgr::SpawnOurCharacter(int id) {
    const CharacterItemPtr record = MainGameMgr::S().characterMgr()->GetCharacterItem(id);
    const Ref<Node> body = record ? CharacterLoader::S().GetCharacterGo(record->quality, record->bodyId) : nullptr;
    // A disciple without a record or a body is left out of both the list and the totals; the
    // battle goes on with the rest.
    if (!body) return Log::e("SpawnCharacterController return null");

    CharacterController& fighter = AddFighter(id, *body, CharacterCamp::OurCamp, m_BattleField->GetOurCharacterPos());
    m_OurCharacterList.emplace_back(&fighter);
    const float base = fighter.characterModel().GetBaseAtkValue();
    // Attack and hit points both grow from the base attack, each with its own herb: a base of 200
    // and an effect of 0.2 give 240.
    m_OurTotal.Enlist(fighter, base * (1 + HerbEffect(HerbType::ChiDanZhuangQiWan)),
                      base * (1 + HerbEffect(HerbType::LianHuaQingShenLu)));
}

void BattleFieldMgr::SpawnEnemyCharacter(const EnemyConfig& group) {
    const Ref<Node> body = EnemyLoader::S().LoadEnemySync(group.ConfigId);
    if (!body) return;
    body->SetName("Character_" + EnumName(CharacterCamp::EnemyCamp));
    // Parented before AddFighter, because the scale set there is relative to the parent.
    body->SetParent(&m_BattleField->node());

    CharacterController& fighter =
        AddFighter(group.ConfigId, *body, CharacterCamp::EnemyCamp, m_BattleField->GetEnemyCharacterPos());
    m_EnemyCharacterList.emplace_back(&fighter);
    // The herb weakens the enemy, and one number serves as both attack and hit points: 500 with an
    // effect of 0.1 becomes 450 for each.
    const float force = (1 - HerbEffect(HerbType::JinZhenQingCheGao)) * static_cast<float>(group.Atk);
    m_EnemyTotal.Enlist(fighter, force, force);
}

CharacterController& BattleFieldMgr::AddFighter(int id, Node& body, CharacterCamp camp, Vec3 position) {
    body.SetLocalScale(Vec3::One() * m_BattleField->figureScale);
    // The controller lives on the heap, so the returned reference stays good when m_Fighters
    // grows.
    CharacterController& fighter = *m_Fighters.emplace_back(
        std::make_shared<CharacterController>(id, body.PeekComponent<CharacterView>(), CharacterStateID::Battle, camp));
    fighter.OnEnterBattleField(position);
    return fighter;
}

// Sets the fighter's numbers and adds the same amounts to the side, so that RefressProgress
// measures what is left against what was brought.
void BattleFieldMgr::Strength::Enlist(CharacterController& fighter, float fighterAtk, float fighterHp) {
    fighter.characterModel().SetAtk(fighterAtk);
    fighter.characterModel().SetHp(fighterHp);
    atk += fighterAtk;
    hp += fighterHp;
}

float BattleFieldMgr::HerbEffect(HerbType herb) const {
    const bool brought = std::ranges::find(m_SelectedHerbList, herb) != m_SelectedHerbList.end();
    return brought ? TDHerbConfigTable::GetEffectParam(static_cast<int>(herb)) : 0;
}

void BattleFieldMgr::OnAllEnemyLoaded() {
    SpawnFightGroup(m_OurCharacterList, m_EnemyCharacterList);
    // Whoever found no partner waits: three of ours against five enemies leave two enemies
    // waiting.
    for (const auto& fighter : m_Fighters)
        if (IsFree(fighter.get())) fighter->GetBattleState()->SetState(BattleStateID::Wait);
}

// Duels.

void BattleFieldMgr::SpawnFightGroup(const Fighters& ourList, const Fighters& enemyList) {
    for (const auto& ours : FreeAmong(ourList)) {
        // The enemies are filtered afresh for each of ours, so one that has just been taken by a
        // new group is not offered twice. With no free enemy in sight, ours stays unpaired.
        if (const auto enemy = GetNearestCharacterAlive(FreeAmong(enemyList), ours->GetPosition()))
            m_FightGroupList.emplace_back(std::make_shared<FightGroup>(m_FightGroupId++, ours, enemy))->StartFight();
    }
    for (const auto& unpaired : FreeAmong(ourList)) unpaired->characterView()->PlayIdleAnim();
}

void BattleFieldMgr::OnFightGroupCharacterDead(FightGroup& group) {
    // Released before pairing, or the survivor would still count as taken. The list may hold the
    // last owner of the group, so `group` must not be used once it has been removed.
    group.Release();
    RemoveFightGroup(group);
    SpawnFightGroup(m_OurCharacterList, m_EnemyCharacterList);
}

void BattleFieldMgr::RemoveFightGroup(const FightGroup& group) {
    std::erase_if(m_FightGroupList, [&](const auto& listed) { return listed.get() == &group; });
}

Ref<CharacterController> BattleFieldMgr::GetNearestCharacterAlive(CharacterCamp camp, Vec2 pos) const {
    // `camp` is the side that is looking, so the search runs through the other side's list.
    return GetNearestCharacterAlive(camp == CharacterCamp::OurCamp ? m_EnemyCharacterList : m_OurCharacterList, pos);
}

Ref<CharacterController> BattleFieldMgr::GetNearestCharacterAlive(const Fighters& list, Vec2 pos) {
    Ref<CharacterController> nearest;
    float best = kSightRange;
    for (const auto& fighter : list) {
        if (!IsCharacterValid(fighter)) continue;
        const float distance = Distance(fighter->GetPosition(), pos);
        // Strictly nearer wins, so of two at equal distance the earlier in the list is kept. A
        // fighter at exactly kSightRange is out of sight, and with nobody nearer the result is
        // null.
        if (distance >= best) continue;
        best = distance;
        nearest = fighter;
    }
    return nearest;
}

bool BattleFieldMgr::IsCharacterValid(const Ref<CharacterController>& c) {
    return c && !c->IsDead();
}

const EnemyInfo* BattleFieldMgr::GetEnemyInfo(int id) {
    return TDEnemyConfigTable::GetEnemyInfo(id);
}

// The outcome.

void BattleFieldMgr::ApplyDamage() {
    SpreadDamage(m_OurCharacterList, m_EnemyTotal.atk);
    SpreadDamage(m_EnemyCharacterList, m_OurTotal.atk);
    RefressProgress();
}

void BattleFieldMgr::RefressProgress() {
    // The sums include debts only once they are paid, so a tick of damage need not move the
    // progress at once. A side with nobody on it sums to 0.
    const double ours = HitPointsOf(m_OurCharacterList), enemies = HitPointsOf(m_EnemyCharacterList);
    EventSystem::S().Send(EventID::OnRefreshBattleProgress, Share(ours, m_OurTotal.hp),
                          Share(enemies, m_EnemyTotal.hp));
    if (ours <= 0) EndBattle(false);
    if (enemies <= 0) EndBattle(true);
}

void BattleFieldMgr::EndBattle(bool won) {
    // First, so that a listener that throws cannot have the battle settled again a second later.
    m_IsBattleEnd = true;
    // Keeps the clock from running on to a defeat after the fight has been decided.
    StopBattleCoroutine();
    EventSystem::S().Send(won ? EventID::OnBattleSuccessed : EventID::OnBattleFailed);
}

Routine BattleFieldMgr::BattleCountdown(int seconds) {
    // Each number stands for a second before it drops: a start of 30 shows "00:30" at once and
    // "00:01" during the last wait.
    for (; seconds > 0; --seconds) {
        EventSystem::S().Send(EventID::OnBattleSecondEvent, SplicingTime(seconds));
        co_await WaitSeconds(1);
    }
    EndBattle(false);
    for (const auto& fighter : m_Fighters) fighter->GetBattleState()->SetState(BattleStateID::Idle);
    EventSystem::S().Send(EventID::OnBattleSecondEvent, SplicingTime(0));
}

std::string BattleFieldMgr::SplicingTime(int seconds) {
    // Hours appear only when there are some: 3725 is 1 hour, 62 % 60 = 2 minutes and 5 seconds, so
    // "01:02:05".
    const int hours = seconds / 3600;
    const std::string rest = Format("{0:D2}:{1:D2}", seconds / 60 % 60, seconds % 60);
    return hours > 0 ? Format("{0:D2}:{1}", hours, rest) : rest;
}

} // namespace Moxhaven::Game
