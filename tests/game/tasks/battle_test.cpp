/*
 * Runs whole battles on the stage and checks what comes of them. A test calls Enter, which sends
 * OnEnterBattle with the enemies, the party and perhaps herbs, then moves time on with FightItOut,
 * Wait or Step, and may leave through Exit. Listeners set up by the fixture gather the outcomes
 * and clock texts, and some tests add their own to watch single attacks. Checks made over many
 * frames or battles often gather their faults in a string, so that an empty one means success.
 */
#include "base/random.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/render/camera.h"
#include "engine/render/scene_painter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "game/tables/battle_tables.h"
#include "game/tables/chapter_tables.h"
#include "game/tables/goods_tables.h"
#include "game/tasks/battle/battle_field.h"
#include "game/tasks/battle/character_state_battle.h"
#include "game/tasks/battle/fight_group.h"
#include "support/battle_fixture.h"

#include <numbers>

namespace Moxhaven::Game {
namespace {

// This id must be in the enemy table, since the tests reach for Enemy(0) right after entering with
// it.
constexpr int kFootpad = 19701;

/// The stage alone, with no panel in front of it.
class BattleTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        // Without herbs, a force of 100 gives a disciple 100 attack and 100 health in battle, the
        // base for the numbers expected below.
        SetForce(100);
        EventSystem& bus = EventSystem::S();
        // Outcomes are appended, not overwritten, so a battle that ended twice would read
        // "won;won;" and fail a comparison with "won;".
        bus.Register(EventID::OnBattleSuccessed, {this, [this] { m_Outcomes += "won;"; }});
        bus.Register(EventID::OnBattleFailed, {this, [this] { m_Outcomes += "lost;"; }});
        bus.Register(EventID::OnBattleSecondEvent,
                     {this, [this](int, const Args& args) { m_Clock.push_back(args.Get<std::string>(0)); }});
    }

    void Enter(int ours, std::vector<EnemyConfig> enemies, std::optional<std::vector<HerbType>> herbs = {}) {
        BattleFieldMgr::Fighters party = managers().characterMgr()->CharacterControllerList();
        // The party is cut to its first members. The count must not exceed the five disciples, as
        // resize would fill the rest with empty pointers.
        party.resize(ours);
        Args args{std::move(enemies), party};
        // Without herbs the event carries two arguments, which is not the same as sending an empty
        // list: the herbs named for an earlier battle then stay in force.
        if (herbs) args.Add(*herbs);
        // Cleared before the event is sent, so that an outcome announced while entering is kept.
        m_Outcomes.clear();
        EventSystem::S().Send(EventID::OnEnterBattle, args);
    }

    static void Exit() { EventSystem::S().Send(EventID::OnExitBattle); }
    static CharacterController& Ours(int index) { return *battle().OurCharacterList().at(index); }
    static CharacterController& Enemy(int index) { return *battle().EnemyCharacterList().at(index); }

    void FightItOut(double frame = Driver::kFrame) {
        // The battle clock starts at 30 seconds, so 32 are enough for it to run out. If no outcome
        // comes by then, the loop just ends and m_Outcomes stays empty for the caller to check.
        for (double time = 0; time < 32 && m_Outcomes.empty(); time += frame) game().Step(frame);
    }

    static BattleFieldMgr::Fighters BothSides() {
        BattleFieldMgr::Fighters fighters = battle().OurCharacterList();
        std::ranges::copy(battle().EnemyCharacterList(), std::back_inserter(fighters));
        return fighters;
    }

    /// Where those stand whose feet are out of the area, or who lie with their head off the paving.
    static std::string Astray(const BattleFieldMgr::Fighters& fighters) {
        std::string off;
        for (const auto& fighter : fighters) {
            const Vec2 feet = fighter->GetPosition();
            const float behind = -static_cast<float>(fighter->characterView()->GetFaceDir());
            // A head may come to lie right on the paving's edge, give or take the rounding of the slide.
            const Vec2 head = feet + Vec2{behind * (BattleFloor::kFallenLength - 1e-4f), 0};
            // The head is looked at only once the fighter is in the Dead state; for the others the
            // feet alone decide.
            const bool lying = fighter->GetBattleState()->CurState() == BattleStateID::Dead;
            if (!BattleFieldMgr::Floor.InArea(feet) || (lying && !BattleFieldMgr::Floor.HoldsHead(head)))
                off += feet.ToString();
        }
        return off;
    }

    std::string m_Outcomes;
    // Enter does not clear this, so in a test with several battles it holds the texts of them all,
    // and only its end belongs to the latest.
    std::vector<std::string> m_Clock;
};

TEST_F(BattleTest, HerbsChangeBothSidesAndStayUntilOthersAreNamed) {
    const auto effect = [](int herb) { return TDHerbConfigTable::GetEffectParam(herb); };
    using enum HerbType;
    Enter(1, {{kFootpad, 1, 1000}}, std::vector{ChiDanZhuangQiWan, LianHuaQingShenLu, JinZhenQingCheGao});
    Exit();
    // No herbs are sent this time, so the changed values can only come from the list given to the
    // battle before.
    Enter(1, {{kFootpad, 1, 1000}});
    EXPECT_FLOAT_EQ(Ours(0).characterModel().GetAtk(), 100 * (1 + effect(101)));
    EXPECT_FLOAT_EQ(Ours(0).characterModel().GetHp(), 100 * (1 + effect(102)));
    EXPECT_FLOAT_EQ(Enemy(0).characterModel().GetHp(), 1000 * (1 - effect(103)));

    Exit();
    // A new list replaces the old one instead of adding to it, so our health is back at the plain
    // 100.
    Enter(1, {{kFootpad, 1, 1000}}, std::vector{HuanHunDan});
    EXPECT_EQ(Ours(0).characterModel().GetHp(), 100);
    EXPECT_EQ(Enemy(0).characterModel().GetAtk(), 1000);
}

TEST_F(BattleTest, DamageIsOwedByAllButTakenOnlyInADuel) {
    Enter(2, {{kFootpad, 1, 600}});
    EXPECT_EQ(Ours(0).FightTarget().get(), &Enemy(0));
    EXPECT_EQ(Ours(1).GetBattleState()->CurState(), BattleStateID::Wait);

    // Time passes so that damage can build up for the waiting fighter, whose health must not show
    // it yet.
    game().Wait(1.1);
    EXPECT_EQ(Ours(1).characterModel().GetHp(), 100);
    Ours(1).TriggerCachedDamage();
    // Once triggered, the debt is 600 / 2 / 15 = 20, so health drops from 100 to about 80, with 4
    // allowed either way.
    EXPECT_NEAR(Ours(1).characterModel().GetHp(), 100 - 600.0 / 2 / 15, 4);
}

TEST_F(BattleTest, TheEnemyStrikesFirstAndThenTheyTakeTurnsUnlessOneIsDoomed) {
    std::string turns;
    const auto note = [&](int, const Args& args) {
        turns += args.Get<CharacterController*>(0) == &Ours(0) ? 'O' : 'E';
    };
    EventSystem::S().Register(EventID::OnBattleAtkStart, {this, note});
    Enter(1, {{kFootpad, 1, 100}});
    ASSERT_TRUE(game().WaitUntil([&] { return turns.size() == 4; }, 12));
    // After E, O, E, O the enemy would be next. Owing 1000 damage against 100 health it is doomed,
    // so either our fighter strikes again or the battle ends with no further attack.
    Enemy(0).CacheDamage(1000);
    FightItOut();
    EXPECT_TRUE(turns == "EOEO" || turns == "EOEOO") << turns;
    EXPECT_EQ(m_Outcomes, "won;");
}

TEST_F(BattleTest, TheStrongerSideWinsEvenAtFourFramesASecond) {
    for (const double frame : {Driver::kFrame, 0.25}) {
        // Five of ours at 100 make 500, against three enemies who make 150 at a force of 50 and
        // 1200 at 400, so the winner is clear both ways.
        for (const auto& [enemyForce, outcome] : {std::pair{50, "won;"}, {400, "lost;"}}) {
            Enter(5, {{kFootpad, 3, enemyForce}});
            FightItOut(frame);
            // Time runs on after the end so that a second outcome, if one were sent, would show in
            // m_Outcomes.
            game().Wait(2);
            EXPECT_EQ(m_Outcomes, outcome) << frame;
            // A clock that stopped short of zero shows that the fighting decided the battle and
            // not the time limit.
            EXPECT_NE(m_Clock.back(), "00:00") << frame;
            Exit();
        }
    }
}

TEST_F(BattleTest, RunningOutOfTimeIsADefeatInWhichTheFallenStayDown) {
    Enter(1, {{kFootpad, 2, 50}});
    CharacterController& doomed = *Ours(0).FightTarget();
    MakeUnbeatable(battle().OurCharacterList());
    MakeUnbeatable(battle().EnemyCharacterList());
    // This must follow MakeUnbeatable, which would otherwise lift the doomed enemy's health to
    // 1e12 again.
    doomed.characterModel().SetHp(1);
    // At 29 seconds the enemy has long fallen and the clock is about to run out, so the head's
    // place noted here can be compared with the one after the defeat.
    game().Wait(29);
    const auto body = doomed.characterView()->GetComponentInChildren<Skeleton>();
    const Vec2 head = body->BonePosition("head");

    FightItOut();
    game().Wait(0.1);
    EXPECT_EQ(m_Outcomes, "lost;");
    EXPECT_EQ(body->BonePosition("head"), head);
    EXPECT_EQ(doomed.GetBattleState()->CurState(), BattleStateID::Dead);
    EXPECT_EQ(Ours(0).GetBattleState()->CurState(), BattleStateID::Idle);
    // One text for each second from 30 down to 0 makes 31, and the one at index 21 reads nine
    // seconds.
    ASSERT_EQ(m_Clock.size(), 31u);
    EXPECT_EQ(m_Clock.front() + m_Clock[21] + m_Clock.back(), "00:3000:0900:00");
}

TEST_F(BattleTest, UnknownEnemiesCrowdsAndEmptySidesDoNoHarm) {
    Enter(2, {{424242, 1, 10}, {kFootpad, 7, 1}});
    // The unknown id adds nobody and does not stop the seven known enemies after it from being
    // placed.
    EXPECT_EQ(battle().EnemyCharacterList().size(), 7u);
    EXPECT_TRUE(Ours(0).GetFightGroup());
    Exit();

    std::vector<float> shares;
    const auto note = [&](int, const Args& args) { shares = {args.Get<float>(0), args.Get<float>(1)}; };
    EventSystem::S().Register(EventID::OnRefreshBattleProgress, {this, note});
    Enter(0, {});
    FightItOut();
    // With nobody on either side the shares must come out as plain zeros. A division of zero by
    // zero would give NaN, which equals nothing and would fail here.
    EXPECT_EQ(shares, (std::vector{0.0f, 0.0f}));
    // Two empty sides are both beaten, so both outcomes are sent, the defeat first.
    EXPECT_EQ(m_Outcomes, "lost;won;");
}

TEST_F(BattleTest, EveryEnemyTakesTheStageAndLeavingAtAnyMomentClearsIt) {
    const size_t figures = Scene::FindComponents<CharacterView>().size();
    double moment = 0.3;
    for (const auto& row : TDEnemyConfigTable::dataList()) {
        Enter(2, {{row->id, 2, 100}});
        ASSERT_EQ(battle().EnemyCharacterList().size(), 2u) << row->prefabName;
        // Each battle is left 0.07 seconds later than the one before, starting at 0.37, so the
        // exits fall at different points of the fight.
        game().Wait(moment += 0.07);
        Exit();
    }
    // Waiting longer than a full battle clock would let a timer left behind by one of the battles
    // announce its outcome.
    game().Wait(31, 0.25);
    EXPECT_EQ(m_Outcomes, "");
    EXPECT_EQ(Scene::FindComponents<CharacterView>().size(), figures);
}

TEST_F(BattleTest, FiveEqualsATenthAboveTheAdvisedForceWinEveryLevel) {
    // Equipment counts a second time in battle, and the later levels expect more and more of it.
    float equipment = 1;
    for (const auto& row : TDLevelConfigTable::dataList()) {
        const LevelConfigInfo& level = *TDLevelConfigTable::GetLevelConfigInfo(row->chapter, row->level);
        // An advised force of 1000 gives each of the five 220 on the first level, 1100 in all. The
        // equipment factor then grows by 0.005 a level and reaches 1.5 on the 101st. The force is
        // set before Enter so that the fighters go in with it.
        SetForce(static_cast<float>(level.recommendAtkValue) * 1.1f / 5 * equipment);
        equipment += 0.005f;
        Enter(5, level.enemiesList);
        FightItOut(0.05);
        EXPECT_EQ(m_Outcomes, "won;") << level.level << " at " << m_Clock.back();
        Exit();
    }
}

TEST_F(BattleTest, DuelsMeetBesideOurFighterHoweverCrowded) {
    constexpr Vec2 low = BattleFieldMgr::BattleAreaLeftBottom, high = BattleFieldMgr::BattleAreaRightTop;
    // Where our fighter of each duel stood as its bout began. A bout begins as the duel's last attack ends, or as
    // fighters are paired, and the listener that notes it is heard before the duels'.
    std::map<const CharacterController*, Vec2> boutStart;
    const auto noteStart = [&](const CharacterController& ours) { boutStart[&ours] = ours.GetPosition(); };
    const auto noteStarts = [&](int, const Args& args) {
        // When an attack ends, its duel's next bout starts from where our fighter stands now.
        // Those of ours without a duel are noted too, since they may be paired next.
        if (const auto duel = args.Get<CharacterController*>(0)->GetFightGroup()) noteStart(*duel->OurCharacter());
        for (const auto& ours : battle().OurCharacterList())
            if (!ours->GetFightGroup()) noteStart(*ours);
    };
    std::string faults;
    int bouts = 0;
    const auto checkMeeting = [&](int, const Args& args) {
        const FightGroup* duel = args.Get<CharacterController*>(0)->GetFightGroup().get();
        if (!duel) return;
        const Vec2 from = boutStart.at(duel->OurCharacter().get());
        const Vec2 enemy = duel->EnemyCharacter()->GetBattleState()->MoveTargetPos;
        const Vec2 ours = duel->OurCharacter()->GetBattleState()->MoveTargetPos;
        // The distance depends on the attack, so it is looked up by the attack's name from the
        // event, and the first entry is the one the meeting has to keep.
        const float range = FightGroup::GetAtkRangeList(args.Get<std::string>(1)).front();
        const bool near = enemy.x >= std::clamp(from.x - 1, low.x, high.x) - 1e-4f &&
                          enemy.x <= std::clamp(from.x + 1, low.x, high.x) + 1e-4f &&
                          enemy.y >= std::clamp(from.y - 0.5f, low.y, high.y) - 1e-4f &&
                          enemy.y <= std::clamp(from.y + 0.5f, low.y, high.y) + 1e-4f;
        const float beside = ours.x - enemy.x;
        const bool inRange = std::abs(std::abs(beside) - range) < 1e-4f && ours.y == enemy.y;
        // With no room on the left, ours must stand on the right: an enemy at 38.5 with range 1.15
        // would need 37.35, below 38. With room on both sides either will do, and with none on the
        // right ours must be on the left.
        const bool rightSide = enemy.x - range < low.x ? beside > 0 : enemy.x + range <= high.x || beside < 0;
        ++bouts;
        if (!near || !inRange || !rightSide)
            faults += from.ToString() + " met at " + enemy.ToString() + " and " + ours.ToString() + "; ";
    };
    EventSystem::S().Register(EventID::OnBattleAtkEnd, {this, noteStarts});
    EventSystem::S().Register(EventID::OnBattleAtkStart, {this, checkMeeting});
    Enter(5, {{kFootpad, 5, 40}});
    // Noted before the first step, so that boutStart.at finds a place for each of ours when the
    // first attack starts.
    for (const auto& ours : battle().OurCharacterList()) noteStart(*ours);
    MakeUnbeatable(battle().OurCharacterList());
    MakeUnbeatable(battle().EnemyCharacterList());
    FightItOut();
    EXPECT_EQ(faults, "");
    // An empty list of faults proves something only if enough bouts were checked.
    EXPECT_GT(bouts, 20);
}

TEST_F(BattleTest, FightersStayInTheAreaAndAreDrawnFromTheBackToTheFront) {
    // From the narrowest screen to the widest, the camera sees a head's breadth beyond the area's sides, and a fallen
    // one's head lies no further out. A head is about as wide as its figure's feet.
    const Camera& camera = *Camera::Main();
    constexpr float kSight = BattleFloor::kHeadRoom * 2;
    // The design size comes last, so the screen is back to it for the rest of the test.
    for (const auto& [width, height] :
         {std::pair{720, 1680}, {960, 1280}, {Screen::DESIGN_WIDTH, Screen::DESIGN_HEIGHT}}) {
        Screen::SetSize(width, height);
        Enter(1, {{kFootpad, 1, 40}});
        EXPECT_LT(camera.ScreenToWorldPoint({0, 0}).x, BattleFieldMgr::BattleAreaLeftBottom.x - kSight) << width;
        EXPECT_GT(camera.ScreenToWorldPoint(Screen::size()).x, BattleFieldMgr::BattleAreaRightTop.x + kSight) << height;
        Exit();
    }
    Enter(5, {{kFootpad, 5, 40}});
    const BattleFieldMgr::Fighters fighters = BothSides();
    // Each fighter is told apart by a tint of its own.
    std::vector<Pixel> tints;
    for (const auto& fighter : fighters) {
        // The blue value tells the fighters apart: ten of them get 200 to 209.
        const auto shade = static_cast<int>(200 + tints.size());
        fighter->characterView()->GetComponentInChildren<Skeleton>()->color = Color::FromBytes(255, 255, shade);
        tints.push_back({255, 255, static_cast<std::uint8_t>(shade), 255});
    }
    const auto inFront = [&](const DrawList& list) {
        // Vertices are painted in list order, so the first index with a fighter's tint tells when
        // it is drawn. SIZE_MAX remains for one who is not drawn at all.
        std::vector<size_t> first(fighters.size(), SIZE_MAX);
        for (size_t vertex = 0; vertex < list.vertices().size(); ++vertex) {
            const auto tint = std::ranges::find(tints, list.vertices()[vertex].color);
            if (tint != tints.end()) first[tint - tints.begin()] = std::min(first[tint - tints.begin()], vertex);
        }
        std::string wrong;
        for (size_t a = 0; a < fighters.size(); ++a) {
            if (first[a] == SIZE_MAX) wrong += fighters[a]->GetPosition().ToString() + " not drawn";
            // A fighter with the lower y stands nearer the front and must be drawn later. Heights
            // within 0.001 of each other count as equal and may come in either order.
            for (size_t b = 0; b < fighters.size(); ++b)
                if (fighters[a]->GetPosition().y < fighters[b]->GetPosition().y - 1e-3f && first[a] < first[b])
                    wrong += fighters[a]->GetPosition().ToString() + " behind " + fighters[b]->GetPosition().ToString();
        }
        return wrong;
    };
    ScenePainter painter;
    int frame = 0, fallen = 0;
    for (double time = 0; time < 32 && m_Outcomes.empty(); time += Driver::kFrame, ++frame) {
        ASSERT_EQ(Astray(fighters), "") << "at " << time;
        // Positions are checked on every frame, the painting only on every tenth.
        if (frame % 10 == 0) ASSERT_EQ(inFront(painter.Paint()), "") << "at " << time;
        game().Step(Driver::kFrame);
    }
    for (const auto& enemy : battle().EnemyCharacterList()) fallen += enemy->IsDead();
    // Makes sure that enough enemies fell for the rule about lying heads to have been put to use.
    EXPECT_GT(fallen, 2);
}

TEST_F(BattleTest, NobodyLeavesTheAreaWithOneToFiveASide) {
    std::string faults;
    for (int ours = 1; ours <= 5; ++ours) {
        for (int enemies = 1; enemies <= 5; ++enemies) {
            for (uint64_t seed = 1; seed <= 2; ++seed) {
                // The sum differs for each of the 50 battles: 5 * ours + enemies runs from 6 to 30
                // without repeats, and the step of 31 keeps the two rounds apart, at 37 to 61 and
                // 68 to 92.
                Random::Seed(seed * 31 + uint64_t{5} * ours + enemies);
                // The force is shared out so that both sides are about equal: five against three
                // gives each enemy 166, or 498 against our 500.
                Enter(ours, {{kFootpad, enemies, 100 * ours / enemies}});
                const BattleFieldMgr::Fighters fighters = BothSides();
                for (double time = 0; time < 32 && m_Outcomes.empty(); time += Driver::kFrame) {
                    game().Step(Driver::kFrame);
                    if (const std::string off = Astray(fighters); !off.empty()) {
                        faults += std::to_string(ours) + "v" + std::to_string(enemies) + " seed " +
                                  std::to_string(seed) + " at " + std::to_string(time) + ": " + off + "\n";
                        // One fault is enough for a battle; the wait and Exit below still run, so
                        // the next one starts from a cleared stage.
                        break;
                    }
                }
                // Slides and falls still under way when the outcome came get a second to finish
                // before the last look.
                game().Wait(1);
                if (const std::string off = Astray(fighters); !off.empty()) faults += "after: " + off + "\n";
                Exit();
            }
        }
    }
    EXPECT_EQ(faults, "");
}

TEST_F(BattleTest, TheCameraKeepsSeeingTheWholeAreaWhenTheWindowChangesShapeInABattle) {
    const Camera& camera = *Camera::Main();
    constexpr float kSight = BattleFloor::kHeadRoom * 2;
    Screen::SetSize(960, 1280);
    Enter(1, {{kFootpad, 1, 40}});
    const float entered = camera.orthographicSize;
    for (const auto& [width, height] : {std::pair{720, 1680}, {960, 1280}}) {
        Screen::SetSize(width, height);
        // The size changes while the battle is on, and one frame is given for the camera to follow
        // before it is checked.
        game().Step(Driver::kFrame);
        EXPECT_LT(camera.ScreenToWorldPoint({0, 0}).x, BattleFieldMgr::BattleAreaLeftBottom.x - kSight) << height;
        EXPECT_GT(camera.ScreenToWorldPoint(Screen::size()).x, BattleFieldMgr::BattleAreaRightTop.x + kSight) << height;
    }
    // Back in the shape it began in, it looks from as far as it did.
    EXPECT_FLOAT_EQ(camera.orthographicSize, entered);
    Exit();
    // The screen size is static and would outlast this test, so the design size is put back.
    Screen::SetSize(Screen::DESIGN_WIDTH, Screen::DESIGN_HEIGHT);
}

TEST_F(BattleTest, TheDuelsMeetApartAndTheUnpairedWaitApart) {
    // Two fighters crowd each other when the breadths of their feet overlap; within a duel they stand so on purpose.
    constexpr Vec2 kFeet{0.9f, 0.62f};
    const auto crowded = [](const CharacterController& one, const BattleFieldMgr::Fighters& all) {
        return std::ranges::any_of(all, [&](const auto& other) {
            const Vec2 apart = other->GetPosition() - one.GetPosition();
            // Two unpaired fighters both have an empty group, and these compare equal. The first
            // condition keeps them from passing for one duel, so they too count as crowding each
            // other.
            const bool sameDuel = one.GetFightGroup() && other->GetFightGroup() == one.GetFightGroup();
            return other.get() != &one && !sameDuel && std::abs(apart.x) < kFeet.x && std::abs(apart.y) < kFeet.y;
        });
    };
    for (const auto& [ours, enemies] : {std::pair{5, 5}, {4, 5}, {5, 3}}) {
        int crowds = 0, looks = 0;
        for (uint64_t seed = 1; seed <= 20; ++seed) {
            Random::Seed(seed);
            Enter(ours, {{kFootpad, enemies, 40}});
            MakeUnbeatable(battle().OurCharacterList());
            MakeUnbeatable(battle().EnemyCharacterList());
            const BattleFieldMgr::Fighters fighters = BothSides();
            // Once the enemies have run to their opponents, for the first bouts.
            game().Wait(1);
            for (int look = 0; look < 20; ++look) {
                // A fighter counts at most once a look, but both members of a crowded pair count.
                // Five against five gives 20 * 20 * 10 = 4000 looks, of which fewer than 800 may
                // find a crowd.
                for (const auto& fighter : fighters) crowds += crowded(*fighter, fighters);
                looks += static_cast<int>(fighters.size());
                game().Wait(0.1);
            }
            Exit();
        }
        EXPECT_LT(crowds, looks / 5) << ours << " against " << enemies << ": " << crowds << " of " << looks
                                     << " looks found a fighter crowded by another duel";
    }
}

TEST_F(BattleTest, AClansArenaLastsForItsBattleAlone) {
    BattleField& stage = *battle().battleField();
    // Reads the name afresh at each call, so it follows the changes of the arena's sprite.
    const auto ground = [&stage] { return stage.GetComponentInChildren<SpriteRenderer>()->sprite->name; };
    const std::string own = ground();
    Enter(1, {{kFootpad, 1, 10}});
    stage.ChangeBgSpriteRender(ClanType::Emei);
    EXPECT_EQ(ground(), "BattleField_emei");
    // For this clan the call leaves the ground as it was, still the one set just before.
    stage.ChangeBgSpriteRender(ClanType::Shanzei);
    EXPECT_EQ(ground(), "BattleField_emei");
    Exit();
    EXPECT_EQ(ground(), own);
}

TEST_F(BattleTest, TheFloorIsTheArenasPavingLessTheBreadthOfAFiguresFeet) {
    // The art draws the paving 400 by 204 of its pixels across, 34 below the sprite's pivot, at three fifths.
    const Vec2 kRadii = Vec2{400, 204} * 0.6f, kBelowPivot{0, -34 * 0.6f}, kFeet{0.45f, 0.31f};
    const SpriteRenderer& arena = *battle().battleField()->GetComponentInChildren<SpriteRenderer>();
    float scale = 1;
    // The node's size on the stage is the product of its own scale and those of all its parents.
    for (const Node* node = &arena.node(); node; node = node->parent()) scale *= node->localScale().x;
    const float perPixel = scale / PIXELS_PER_UNIT;
    const Vec2 centre = arena.node().position().xy() + kBelowPivot * perPixel;
    // The feet are taken off after the change to world units, so a fighter at the rim of this
    // smaller ellipse still has the whole breadth of the feet on the paving.
    const Vec2 radii = kRadii * perPixel - kFeet;
    for (int degrees = 0; degrees < 360; degrees += 15) {
        const float angle = static_cast<float>(degrees) * std::numbers::pi_v<float> / 180;
        const Vec2 rim = centre + Vec2{radii.x * std::cos(angle), radii.y * std::sin(angle)};
        // One hundredth inside the rim must be paved and one hundredth outside must not, which
        // ties the floor's edge to the art all the way round in steps of 15 degrees.
        EXPECT_TRUE(BattleFieldMgr::Floor.OnPaving(Lerp(centre, rim, 0.99f))) << degrees;
        EXPECT_FALSE(BattleFieldMgr::Floor.OnPaving(Lerp(centre, rim, 1.01f))) << degrees;
    }
}

TEST(BattleClock, ShowsHoursOnlyWhenThereAreSome) {
    // 75 seconds are one minute and 15 seconds and show two fields; from 3600 on the hours come in
    // front.
    EXPECT_EQ(BattleFieldMgr::SplicingTime(75), "01:15");
    EXPECT_EQ(BattleFieldMgr::SplicingTime(3600), "01:00:00");
}

} // namespace
} // namespace Moxhaven::Game
