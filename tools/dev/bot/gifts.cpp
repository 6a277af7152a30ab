/*
 * Takes what the game offers the player: the sign-in gift, a visitor's gift, a food refill and new
 * disciples. Each chore tests its conditions before the first tap, and those that need an
 * advertisement give way when watchesAds is off.
 */
#include "dev/bot/chores.h"
#include "game/disciples/recruit/recruit_disciple_mgr.h"
#include "game/facilities/sign_in/sign_system_mgr.h"
#include "game/facilities/work/errand_food.h"
#include "game/shell/gameplay/main_game_mgr.h"

namespace Bot {

bool SignIn(Sitting& sitting) {
    if (!sitting.IsFirstTry("sign in")) return false;
    sitting.hands.Tap("MainMenuPanel/SignInBtn");
    // Even with nothing to accept, the chore counts as done, because it has opened a panel.
    if (SignSystemMgr::S().weekSignState().isSignAble()) sitting.hands.Tap("SignInPanel/AcceptBtn");
    return true;
}

bool MeetVisitor(Sitting& sitting) {
    if (!sitting.watchesAds || !Hands::Sees("MainMenuPanel/VisitorBtn1")) return false;
    sitting.hands.Tap("MainMenuPanel/VisitorBtn1");
    sitting.hands.Tap("VisitorPanel/AcceptBtn");
    sitting.hands.WatchAd();
    return true;
}

bool RefillFood(Sitting& sitting) {
    if (!sitting.watchesAds || LevelOf(FacilityType::Kitchen) == 0 || ErrandFood::IsFoodEnough()) return false;
    // Asked last, because asking uses up the sitting's only try; asked earlier, it would be spent
    // while food was still plentiful.
    if (!sitting.IsFirstTry("refill")) return false;
    sitting.hands.Tap("MainMenuPanel/CreateBaoziBtn");
    if (Player().GetFoodRefreshTimesToday() > 0) {
        sitting.hands.Tap("SupplementFoodPanel/AcceptBtn");
        sitting.hands.WatchAd();
    }
    return true;
}

bool Recruit(Sitting& sitting) {
    if (!RecruitDiscipleMgr::HasRoom()) return false;
    const RecruitDiscipleMgr& recruiter = *MainGameMgr::S().recruitDisciplerMgr();
    for (const RecruitType medal : {RecruitType::GoldMedal, RecruitType::SilverMedal}) {
        const bool isGold = medal == RecruitType::GoldMedal;
        // A medal's first use or a token in hand spares the advertisement. Without either, a
        // player who watches none moves on to the next medal.
        const bool needsAd = !recruiter.GetIsFirstMedal(medal) && RecruitDiscipleMgr::TokensHeld(medal) == 0;
        if (!recruiter.CanRecruit(medal) || (needsAd && !sitting.watchesAds)) continue;
        sitting.Visit(FacilityType::Lobby);
        sitting.hands.Tap(isGold ? "RecruitmentOrderItem2/RecruitmentBtn" : "RecruitmentOrderItem1/RecruitmentBtn");
        // Goes by what is on the screen, not by needsAd.
        if (Hands::Sees("AdCard")) sitting.hands.WatchAd();
        sitting.hands.WaitFor("GetDisciplePanel");
        return true;
    }
    return false;
}

} // namespace Bot
