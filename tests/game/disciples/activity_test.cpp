/*
 * Plays a sect in the running game and checks what its disciples do, where they stand and what
 * they wear overhead, in several tests across a restart. A test enrols disciples, gives them a
 * trip, a job or a seat, and lets game time pass until a state or an animation clip shows.
 * Disciples are looked up by id at each question, so the same id serves before and after a
 * restart. Pay is compared with an amount noted before the restart, to show that it came once.
 */
#include "base/random.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/navigation/walk_map.h"
#include "game/disciples/sect_test.h"
#include "game/disciples/world/head_widgets.h"
#include "game/facilities/gathering/raw_mat_collect_system.h"
#include "game/facilities/gathering/raw_mat_item.h"
#include "game/facilities/seats/seated_controller.h"
#include "game/facilities/work/work_system.h"
#include "game/tables/gathering_tables.h"
#include "guide/engine/guide_mgr.h"

namespace Moxhaven::Game {
namespace {

class Activity : public SectTest {
protected:
    static std::string clip(int id) {
        return controller(id).characterView()->GetComponentInChildren<Skeleton>()->clipName();
    }

    template <class Widget>
    static bool Wears(int id) {
        return controller(id).characterView()->GetComponentInChildren<Widget>() != nullptr;
    }

    // Asks every quarter second of game time, so 5 seconds make at most 20 waits. A condition that
    // already holds costs no time, and it is asked once more at the end, so it must not change
    // anything itself. A clip shorter than a quarter second could slip by between two looks.
    bool WaitUntil(auto&& condition, double seconds = 60) {
        for (double waited = 0; waited < seconds && !condition(); waited += 0.25) game().Wait(0.25);
        return condition();
    }
    bool WaitForClip(int id, std::string_view name) {
        return WaitUntil([&] { return clip(id) == name; });
    }
    bool WaitUntilFree(int id, double seconds) {
        return WaitUntil([&] { return controller(id).CurState() == CharacterStateID::Wander; }, seconds);
    }

    static Ref<BaseSlot> FirstSeat(FacilityType facility) {
        return managers().facilityMgr()->GetFacilityController(facility).As<SeatedController>()->slots().front();
    }

    // The target goes in first, so that it is already there when the state changes.
    static void SendToCollect(int id, CollectedObjType type) {
        controller(id).SetCollectObjType(type);
        controller(id).SetState(CharacterStateID::CollectRes);
    }
};

TEST_F(Activity, ARecruitWalksFromTheGateToTheLobbyAndThenWanders) {
    const int id = Enrol()->id;
    game().Wait(1.5);
    EXPECT_EQ(controller(id).GetPosition(), Vec2(-5, -4.7f));
    ASSERT_TRUE(WaitUntilFree(id, 60));
    const Vec2 door = managers().facilityMgr()->GetDoorPos(FacilityType::Lobby).xy();
    EXPECT_LE(Distance(controller(id).GetPosition(), door), 1.01f);
    EXPECT_TRUE(WaitForClip(id, "move"));
    EXPECT_TRUE(WaitForClip(id, "idle"));
}

TEST_F(Activity, WanderersKeepToThePaths) {
    for (int i = 0; i < 8; ++i) Enrol();
    const WalkGraph& ground = WalkMap::Current()->graph();
    for (int second = 0; second < 180; ++second) {
        Pass(1);
        for (const Ref<CharacterController>& walker : sect().CharacterControllerList()) {
            const Vec2 at = walker->GetPosition();
            // A point on a path is its own nearest one, at distance 0; the rest is slack. The
            // first stray ends the test.
            ASSERT_LT(Distance(at, ground.NearestWalkable(at)), 0.05f) << at.x << ", " << at.y;
        }
    }
}

TEST_F(Activity, OneFreedOnAnothersSpotStepsAsideWithoutDrawingOnTheGamesChance) {
    const int stays = Enrol()->id, steps = Enrol()->id;
    ASSERT_TRUE(WaitUntil([&] {
        return controller(stays).CurState() == CharacterStateID::Wander &&
               controller(steps).CurState() == CharacterStateID::Wander &&
               !controller(stays).characterView()->IsMoving();
    }));
    controller(steps).characterView()->SetPosition(Vec3(controller(stays).characterView()->StandingPoint()));
    // It steps aside drawing nothing from the game's chance; its idle time is drawn where it stops.
    Random::Seed(11);
    // The first number after the seed. Seeded again below, the game must still give this one once
    // the disciple is freed; a single draw in between would give the second.
    const float next = Random::Value();
    Random::Seed(11);
    SendToCollect(steps, CollectedObjType::None);
    EXPECT_EQ(Random::Value(), next);
    EXPECT_TRUE(controller(steps).characterView()->IsMoving());
    // No game time has passed since the two shared a spot, so this is where it will stop, not
    // where it is drawn.
    EXPECT_GE(Distance(controller(steps).characterView()->StandingPoint(), controller(stays).GetPosition()), 0.65f);
}

TEST_F(Activity, ANodeWhosePointsAreAllTakenSendsTheNextToItsFirstWithoutDrawing) {
    const Ref<RawMatItem> node = managers().rawMatCollectSystem()->GetRawMatItem(CollectedObjType::WuWood);
    ASSERT_TRUE(node);
    std::vector<Ref<Node>> points = node->node().Children();
    // Only children of this name count, and they keep their order, so the front one is the node's
    // first.
    std::erase_if(points, [](const Ref<Node>& child) { return child->name() != "collectPos"; });
    ASSERT_GE(points.size(), 2u);
    for (const Ref<Node>& point : points) controller(Enrol()->id).characterView()->SetPosition(point->position());
    Random::Seed(11);
    const float next = Random::Value();
    Random::Seed(11);
    EXPECT_EQ(node->GetRandomCollectPos(), points.front()->position());
    EXPECT_EQ(Random::Value(), next);
}

TEST_F(Activity, ATripBegunAtTheGateSurvivesARestartAndPaysOnce) {
    GuideMgr::SaveFinishGuideID(31);
    const int workTime = TDWorkTable::GetWorkConfigItem(CollectedObjType::WuWood)->workTime;
    clan().SetLastShowBubbleTime(CollectedObjType::WuWood, WallClock::Now());
    const int id = Enrol()->id;
    SendToCollect(id, CollectedObjType::WuWood);
    EXPECT_TRUE(Wears<CharacterWorkTip>(id));
    ASSERT_TRUE(WaitForClip(id, "lumbering"));
    EXPECT_FALSE(Wears<CharacterWorkTip>(id));
    // WaitForClip may notice the clip up to a quarter second late, so 3.5 to 3.75 seconds are
    // worked: three whole ones, as expected after the restart.
    game().Wait(3.5);

    const int wood = Held(RawMaterial::WuWood);
    Restart();
    EXPECT_EQ(clan().GetObjCollectedTime(CollectedObjType::WuWood), 3);
    const auto& trips = Listen(EventID::OnTaskObjCollected);
    ASSERT_TRUE(WaitForClip(id, "lumbering"));
    // Three seconds are done, which leaves workTime - 3 and one to spare. A trip that began again
    // from nothing would run out of time here.
    ASSERT_TRUE(WaitUntilFree(id, workTime - 2));
    EXPECT_EQ(trips.size(), 1u);
    EXPECT_GT(Held(RawMaterial::WuWood), wood);
    EXPECT_FALSE(Wears<CharacterWorkProgressBar>(id));
    EXPECT_EQ(controller(id).CollectObjType(), CollectedObjType::None);
}

TEST_F(Activity, ATripToNowhereLeavesTheDiscipleFree) {
    const int id = Enrol()->id;
    SendToCollect(id, CollectedObjType::None);
    EXPECT_EQ(clan().ownedCharacterData.Find(id)->characterStateId, CharacterStateID::Wander);
    EXPECT_FALSE(Wears<CharacterWorkTip>(id));
}

TEST_F(Activity, WorkThatEndedWhileAwayIsPaidOnceAndLeavesNothingOverhead) {
    Build(FacilityType::Kitchen);
    EventSystem::S().Send(EventID::OnUnlockWorkSystem);
    const int id = Enrol()->id;
    ASSERT_TRUE(WorkSystem::S().StartWork(FacilityType::Kitchen));
    game().Wait(1);
    const int64_t coins = player().GetCoinNum();

    Restart(600);
    ASSERT_TRUE(WaitUntilFree(id, 5));
    // Runs its full 20 seconds when all is well: neither the cooking clip nor the bar may show up
    // again.
    EXPECT_FALSE(WaitUntil([&] { return clip(id) == "cook" || Wears<CharacterWorkProgressBar>(id); }, 20));
    EXPECT_FALSE(Wears<CharacterWorkTip>(id));
    // If the work were paid again on a later start, the coins below would be more than one pay
    // ahead.
    Restart();
    EXPECT_EQ(player().GetCoinNum(), coins + WorkSystem::S().GetWorkPay());
}

TEST_F(Activity, WorkGoesOnAfterARestartAndIsPaidOnce) {
    Build(FacilityType::Kitchen);
    EventSystem::S().Send(EventID::OnUnlockWorkSystem);
    const int id = Enrol()->id;
    ASSERT_TRUE(WorkSystem::S().StartWork(FacilityType::Kitchen));
    ASSERT_TRUE(WaitForClip(id, "cook"));
    const int64_t coins = player().GetCoinNum();

    Restart();
    // Asked without a wait, so the disciple must be at work as soon as the game is up again.
    EXPECT_EQ(controller(id).CurState(), CharacterStateID::Working);
    ASSERT_TRUE(WaitUntilFree(id, 600));
    EXPECT_EQ(player().GetCoinNum(), coins + WorkSystem::S().GetWorkPay());
}

TEST_F(Activity, ASeatIsTakenUpAgainAfterARestartAndLeftWhenItsTimeIsOver) {
    for (const auto& [facility, work] :
         {std::pair(FacilityType::PracticeFieldEast, "practice"), std::pair(FacilityType::KongfuLibrary, "write")}) {
        SCOPED_TRACE(work);
        Build(facility);
        const int id = Enrol()->id;
        FirstSeat(facility)->SetCharacterItem(sect().GetCharacterItem(id));
        Restart();
        ASSERT_TRUE(WaitForClip(id, work));
        EXPECT_TRUE(Wears<CharacterWorkProgressBar>(id));
        // Away for the whole time of a level 1 seat, so whatever was left of it is over on return,
        // and five seconds are enough to leave it.
        Restart(FacilityMgr::GetDurationForLevel(facility, 1));
        EXPECT_TRUE(WaitUntilFree(id, 5));
        EXPECT_FALSE(Wears<CharacterWorkProgressBar>(id));
    }
}

TEST_F(Activity, APatrolStrollsFromTheGateAndAfterARestart) {
    Build(FacilityType::PatrolRoom);
    const CharacterItemPtr recruit = Enrol();
    const int id = recruit->id;
    FirstSeat(FacilityType::PatrolRoom)->SetCharacterItem(recruit);
    // The first run starts from the seat, the second from the restart that ends the first.
    for (int run = 0; run < 2; ++run) {
        for (const char* next : {"move", "idle", "move"}) ASSERT_TRUE(WaitForClip(id, next)) << run;
        EXPECT_EQ(disciple(id).characterStateId, CharacterStateID::Patrol);
        Restart();
    }
}

TEST_F(Activity, AChooserRefusesOneWhoWasSentToWorkWhileItWasOpen) {
    using enum FacilityType;
    for (const auto& [facility, chooser] : {std::pair(PracticeFieldEast, UIID::ChooseDisciplePanel),
                                            std::pair(PatrolRoom, UIID::PatrolRoomChooseDisciplePanel)}) {
        Build(facility);
        const int id = Enrol()->id;
        Open(chooser, {FirstSeat(facility)});
        // The panel was opened while the disciple was still free, so the refusal has to come when
        // one is chosen, not when the list is made.
        SendToCollect(id, CollectedObjType::WuWood);
        game().Tap(EnumName(chooser) + "/Disciple");
        // The patrol chooser answers to the tap on a disciple; the other one needs its arrange
        // button as well.
        if (facility != PatrolRoom) game().TapWhenReady("ChooseDisciplePanel/ArrangeBtn");
        ExpectMessage("弟子正在忙碌中");
        EXPECT_TRUE(FirstSeat(facility)->IsFree());
        EXPECT_EQ(controller(id).CurState(), CharacterStateID::CollectRes);
        UIMgr::S().ClosePanelAsUIID(chooser);
    }
}

} // namespace
} // namespace Moxhaven::Game
