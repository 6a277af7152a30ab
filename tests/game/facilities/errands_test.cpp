/*
 * Plays errands from the bubble to the reward: a tap sends a disciple to work at a facility or to
 * fetch from a node, and a spot at the pond fills a store of its own. The cases watch food, coins,
 * goods and bubbles while time passes in play, in the background or between restarts. A disciple
 * has to be enrolled before the check for a free one, which reads the list at index 0.
 */
#include "engine/render/camera.h"
#include "game/facilities/countdown/countdown_system.h"
#include "game/facilities/work/work_system.h"
#include "game/tables/gathering_tables.h"
#include "guide/engine/guide_mgr.h"
#include "support/economy_test.h"

namespace Moxhaven::Game {
namespace {

class ErrandsTest : public EconomyTest {
protected:
    void TapBubble(const std::string& owner) {
        Node& camera = Camera::Main()->node();
        const Vec3 place = game().Find(owner).position();
        camera.SetPosition({place.x, place.y, camera.position().z});
        game().TapWhenReady(owner + "/Bubble");
    }
    static const LobbyLevelInfo& lobby() { return *TDFacilityLobbyTable::GetLevelInfo(1); }

    // Leaves exactly the five food that one errand takes and no coins, so that coins seen later
    // are pay.
    void StartWorkAtTheLobby() {
        Enrol();
        player().SetFoodNum(5);
        player().SetCoinNum(0);
        EventSystem::S().Send(EventID::OnUnlockWorkSystem);
        TapBubble("Lobby");
    }
    static bool IsFirstDiscipleFree() { return managers().characterMgr()->GetAllCharacterList().at(0)->IsFreeState(); }
};

TEST_F(ErrandsTest, AnOfferNeedsFiveFoodAndAFreeDisciple) {
    EventSystem::S().Send(EventID::OnUnlockWorkSystem);
    player().SetFoodNum(4);
    TapBubble("Lobby");
    ExpectMessage("食物不足");
    player().SetFoodNum(5);
    TapBubble("Lobby");
    Pass(1);
    ExpectMessage("无空闲弟子");
    EXPECT_EQ(player().GetFoodNum(), 5);

    Enrol();
    TapBubble("Lobby");
    EXPECT_EQ(player().GetFoodNum(), 0);
    EXPECT_FALSE(IsShown("Lobby/Bubble"));
}

TEST_F(ErrandsTest, WorkIsPaidOnceHoweverItsTimePasses) {
    StartWorkAtTheLobby();
    Pass(5);
    Restart(5);
    game().Background(5);
    EXPECT_FALSE(IsFirstDiscipleFree());
    EXPECT_EQ(player().GetCoinNum(), 0);

    Restart(3600);
    EXPECT_EQ(player().GetCoinNum(), lobby().workPay);
    EXPECT_TRUE(IsFirstDiscipleFree());
    EXPECT_TRUE(CountdownSystem::S().IsActive("WorkFacilityCD", static_cast<int>(FacilityType::Lobby)));
    Restart(3600);
    EXPECT_EQ(player().GetCoinNum(), lobby().workPay);
}

TEST_F(ErrandsTest, OwedPaysAreSettledAtStartAndOneWithoutADiscipleIsDropped) {
    const int id = Enrol()->id;
    player().SetWorkSystem(true);
    player().SetCoinNum(0);
    // Nobody has the id 77, so that entry pays nothing. The other two pay once each, and all three
    // are cleared.
    GameDataMgr::S().GetCountdownData().workCharacters = {{77, 2}, {id, 1}, {id, 3}};
    Restart();
    EXPECT_EQ(player().GetCoinNum(), 2 * lobby().workPay);
    EXPECT_TRUE(GameDataMgr::S().GetCountdownData().workCharacters.empty());
}

TEST_F(ErrandsTest, ATappedNodeAsksForFoodOnlyOnceTheTutorialHasTaughtFetching) {
    Enrol();
    // The second disciple is there for the second tap, so that only the lack of food can refuse
    // it.
    Enrol();
    player().SetFoodNum(0);
    Pass(2);
    TapBubble("WuWood");
    EXPECT_FALSE(IsFirstDiscipleFree());
    EXPECT_EQ(player().GetFoodNum(), 0);

    for (const int guide : {14, 31}) GuideMgr::SaveFinishGuideID(guide);
    TapBubble("QingRock");
    ExpectMessage("食物不足");
    EXPECT_TRUE(IsShown("QingRock/Bubble"));
}

TEST_F(ErrandsTest, ANodeSendsADiscipleByItselfOnlyAfterItsWait) {
    const WorkConfigItem& wood = *TDWorkTable::GetWorkConfigItem(CollectedObjType::WuWood);
    GuideMgr::SaveFinishGuideID(31); // Until that lesson is over, time stands still at a node.
    Enrol();
    Pass(6);
    ASSERT_TRUE(IsShown("WuWood/Bubble"));
    EXPECT_FALSE(IsShown("Iron/Bubble"));
    player().SetFoodNum(5);

    // At most 6 + waitingTime - 10 + 2 seconds have passed since the bubble came, 2 short of the
    // wait, so the disciple must still be free.
    WallClock::UseVirtual(WallClock::Now().AddSeconds(wood.waitingTime - 10));
    Pass(2);
    EXPECT_TRUE(IsFirstDiscipleFree());
    Pass(wood.workTime + 10);
    EXPECT_EQ(player().GetFoodNum(), 0);
    EXPECT_TRUE(game().WaitUntil([] { return Held(RawMaterial::WuWood) > 0; }, 90));

    WallClock::UseVirtual(WallClock::Now().AddDays(-30));
    Pass(wood.workTime + wood.workInterval + 4);
    EXPECT_TRUE(IsShown("WuWood/Bubble"));
}

TEST_F(ErrandsTest, TheFirstSpotGivesAUnitAtOnceThenFillsAndKeepsItsStoreAcrossRestarts) {
    const TDCollectConfig root = *TDCollectConfigTable::GetData(0);
    Build(FacilityType::Lobby, root.lobbyLevelRequired);
    TapBubble("LotusRootSpot");
    EXPECT_EQ(Held(RawMaterial::LotusRoot), 1);

    // The first stop ends half a unit short of collectMin and the second half a unit past it: with
    // a collectMin of 3, time for 2.5 units has passed and then for 3.5. The factor 60 turns
    // productTime's minutes into seconds.
    Restart(root.productTime * 60 * (root.collectMin - 0.5));
    Pass(2);
    EXPECT_FALSE(IsShown("LotusRootSpot/Bubble"));
    game().Background(root.productTime * 60);
    Pass(2);
    EXPECT_TRUE(IsShown("LotusRootSpot/Bubble"));
    EXPECT_FALSE(IsShown("Pond/Lotus_Full"));

    Restart(30 * 86400);
    Restart();
    EXPECT_TRUE(IsShown("Pond/Lotus_Full"));
    TapBubble("LotusRootSpot");
    // A month fills the store only to maxStore, and the extra 1 is the unit that the first tap
    // gave.
    EXPECT_EQ(Held(RawMaterial::LotusRoot), 1 + root.maxStore);
    Restart();
    Pass(2);
    EXPECT_FALSE(IsShown("LotusRootSpot/Bubble"));
}

} // namespace
} // namespace Moxhaven::Game
