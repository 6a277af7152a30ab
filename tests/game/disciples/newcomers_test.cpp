/*
 * Recruits disciples by silver and gold medals and lets visitors come and go, checking what each
 * draw yields, which way of recruiting is offered next and what the screen shows. Draws go
 * straight to the recruit manager or through its panels, and Restart takes the seconds by which
 * the clock moves, which is how the tests reach another day.
 */
#include "dev/facility_cheats.h"
#include "framework/ui/manager/ui_mgr.h"
#include "game/disciples/recruit/recruit_disciple_mgr.h"
#include "game/disciples/sect_test.h"
#include "game/disciples/visitors/visitor_system.h"
#include "game/model/ui_id.h"
#include "game/shell/text/common_ui_method.h"

namespace Moxhaven::Game {
namespace {

using enum CharacterQuality;
constexpr RecruitType kSilver = RecruitType::SilverMedal, kGold = RecruitType::GoldMedal;

class Recruiting : public SectTest {
protected:
    static RecruitDiscipleMgr& recruiter() { return *managers().recruitDisciplerMgr(); }
    // Asks for the period afresh on each call, so the answer follows a clock that Restart has
    // moved.
    static ClickType Way(RecruitType medal) {
        return recruiter().ChooseWay(medal, RecruitDiscipleMgr::CurrentPeriod(medal));
    }

    // Draws and accepts in one step. The way is passed on without asking Way first, so a test can
    // take many in a row as Free.
    static CharacterQuality Take(RecruitType medal, ClickType way = ClickType::Free) {
        const CharacterItemPtr drawn = recruiter().GetRecruitForRecruitType(medal);
        recruiter().RecruitDisciple(drawn, way, medal);
        return drawn->quality;
    }
};

TEST_F(Recruiting, ABagGivesItsExactMixAcrossARestartAndThenRefills) {
    EXPECT_EQ(Take(kSilver), Normal);
    EXPECT_EQ(Take(kGold), Good);
    std::map<CharacterQuality, int> mix;
    for (int draw = 0; draw < 20; ++draw) {
        // Nine draws are gone by now, and the other eleven must come out of the same bag after the
        // restart for the mix to be exact.
        if (draw == 9) Restart();
        ++mix[Take(kSilver)];
    }
    EXPECT_EQ(mix, (std::map<CharacterQuality, int>{{Normal, 13}, {Good, 6}, {Perfect, 1}}));
    Take(kSilver);
    // The first silver draw stands outside the bag: 20 draws empty it, and the next one refills it
    // and leaves 19. Had the first counted, 18 would be left.
    EXPECT_EQ(recruiter().Bag(kSilver).candidateCount(), 19);
    // Ids start at 0 and this is the next free one, after 1 silver, 1 gold, 20 and 1 more
    // recruits.
    EXPECT_EQ(sect().GetMaxCharacterId(), 23);
}

// A save may hold the highest id there is; a newcomer still gets one of its own.
TEST_F(Recruiting, ANewcomerAfterTheHighestIdGetsAFreeOne) {
    Take(kSilver);
    // One more than INT_MAX does not fit in an int, so the next id cannot be the highest plus one.
    // Two recruits follow, as the second must also differ from the first.
    sect().GetAllCharacterList().back()->id = INT_MAX;
    Take(kSilver);
    Take(kSilver);
    std::set<int> ids;
    for (const CharacterItemPtr& disciple : sect().GetAllCharacterList()) {
        EXPECT_GE(disciple->id, 0);
        EXPECT_TRUE(ids.insert(disciple->id).second) << disciple->id;
    }
}

TEST_F(Recruiting, TheWaysAreUsedUpInTurnAndTheDotFollowsThem) {
    for (const RecruitType medal : {kSilver, kGold}) {
        const PropItem token(RecruitDiscipleMgr::TokenOf(medal));
        inventory().AddItem(token, 1);
        for (const ClickType way : {ClickType::Free, ClickType::RecruitmentOrder, ClickType::LookAdvertisement}) {
            // The dot stays on while either medal has a way left, so gold's ways still hold it up
            // when silver's are spent.
            EXPECT_TRUE(CommonUIMethod::CheackRecruitmentOrder());
            ASSERT_EQ(Way(medal), way);
            Take(medal, way);
        }
    }
    EXPECT_FALSE(CommonUIMethod::CheackRecruitmentOrder());

    Restart(25 * 3600);
    EXPECT_TRUE(CommonUIMethod::CheackRecruitmentOrder());
    // RecruitmentOrder is also the answer when nothing is left: gold's token is spent, and the dot
    // goes out below although gold still answers this.
    EXPECT_EQ(Way(kGold), ClickType::RecruitmentOrder);
    ASSERT_EQ(Way(kSilver), ClickType::LookAdvertisement);
    Take(kSilver, ClickType::LookAdvertisement);
    EXPECT_FALSE(CommonUIMethod::CheackRecruitmentOrder());
}

TEST_F(Recruiting, WithoutABedTheRecruitButtonLooksSpentAndATapSaysSo) {
    const std::string button = "RecruitmentOrderItem1/RecruitmentBtn";
    const auto looksLive = [&] {
        VisitFacility(game(), "Lobby");
        game().Wait(1);
        // Read before the tap, which may open another panel over the button.
        const bool live = LooksLive(button);
        game().Tap(button);
        game().Wait(0.1);
        return live;
    };
    Build(FacilityType::Lobby, 5);
    EXPECT_FALSE(looksLive());
    game().Expect("FloatMessagePanel", "当前屋舍不足");
    EXPECT_TRUE(IsShown("LobbyPanel"));

    UIMgr::S().ClosePanelAsUIID(UIID::LobbyPanel);
    game().Wait(3);
    Build(FacilityType::LivableRoomEast1, 3);
    EXPECT_TRUE(looksLive());
    game().Wait(1);
    EXPECT_TRUE(IsShown("GetDisciplePanel"));
}

// A day's advertised recruit is spent once, whichever way the clock is turned around it.
TEST_F(Recruiting, AClockSetBackAndForwardGivesNoSecondAdvertisedRecruit) {
    constexpr double kDay = 24 * 3600;
    Take(kSilver);
    Restart(1.5 * kDay);
    ASSERT_EQ(Way(kSilver), ClickType::LookAdvertisement);
    Restart(-kDay);
    ASSERT_EQ(Way(kSilver), ClickType::LookAdvertisement);
    Take(kSilver, ClickType::LookAdvertisement);
    // In days from the start, the advertised recruit was taken at 0.5 after the clock had already
    // been at 1.5. These turns lead to 1.5, 0.5 and 1.5, and it stays spent; only 2.5, a day
    // beyond the furthest point reached, brings it back.
    for (const double turn : {kDay, -kDay, kDay}) {
        Restart(turn);
        EXPECT_EQ(Way(kSilver), ClickType::RecruitmentOrder) << "after turning the clock by " << turn;
    }
    Restart(kDay);
    EXPECT_EQ(Way(kSilver), ClickType::LookAdvertisement);
}

TEST_F(Recruiting, ARefusedCandidateCostsNothing) {
    for (const char* answer : {"RecruitmentPanel/RefuseBtn", "RecruitmentPanel/AcceptBtn"}) {
        // Holds in both rounds: the refusal in the first leaves the free recruit for the second.
        EXPECT_EQ(Way(kGold), ClickType::Free);
        UIMgr::S().OpenPanel(UIID::RecruitmentPanel, Args{kGold, ClickType::Free});
        game().Wait(1);
        game().Tap(answer);
        game().Wait(1);
    }
    EXPECT_EQ(sect().GetCharacterCount(), 1);
    EXPECT_NE(Way(kGold), ClickType::Free);
}

using Visitors = SectTest;

TEST_F(Visitors, TheyComeOnceTheLobbyIsRaisedAndLeaveUnlessShown) {
    const auto& present = VisitorSystem::S().CurrentVisitor;
    Build(FacilityType::Lobby, 2);
    Pass(149);
    EXPECT_TRUE(present.empty());
    Pass(152);
    ASSERT_EQ(present.size(), 2u);

    // Copies, because present refers to the live list, which changes as visitors leave.
    const auto first = present[0], second = present[1];
    VisitorSystem::S().ShowInPanel(*first);
    // With the day's count used up no newcomer joins during the wait, so the list can end with
    // just the visitor that was shown.
    player().AddVisitorCount(VisitorSystem::MaxVisitorCountDaily);
    Pass(400);
    EXPECT_EQ(present, std::vector{first});
}

TEST_F(Visitors, AButtonThatOutlivedItsVisitorOpensNothing) {
    const auto& counts = Listen(EventID::OnCheckVisitorBtn);
    EventSystem::S().Send(EventID::OnCreateVisitor);
    VisitorSystem::S().Disappear(*VisitorSystem::S().CurrentVisitor.at(0));
    // Index 0 pointed at the visitor that has just gone, so neither the panel nor its mask may
    // appear.
    UIMgr::S().OpenPanel(UIID::VisitorPanel, Args{0});
    game().Wait(1);
    EXPECT_FALSE(IsShown("VisitorPanel") || IsShown("MaskPanel"));
    ASSERT_EQ(counts.size(), 2u);
    EXPECT_EQ(counts[0].Get<int>(0), 0);
}

} // namespace
} // namespace Moxhaven::Game
