/*
 * Brings a booted game to the sect that a run asks for. A new one is only led past the consent
 * dialog to the tutorial or the menu. An older one goes to the main menu and, if it has no
 * disciples yet, gets buildings, people and goods in that order before its tutorial is marked as
 * done.
 */
#include "dev/monkey/sect_age.h"

#include "dev/facility_cheats.h"
#include "dev/game_start.h"
#include "dev/node_query.h"
#include "dev/script_player.h"
#include "dev/tutorial_player.h"
#include "framework/data/tables/guide_tables.h"
#include "framework/runtime/events/event_system.h"
#include "game/facilities/buildings/facility_mgr.h"
#include "game/model/event_id.h"
#include "game/model/saved/clan_data.h"
#include "game/shell/save/game_data_mgr.h"
#include "guide/engine/guide_mgr.h"

#include <fmt/core.h>

namespace {

using namespace Moxhaven::Game;

void ReachTheTutorial(Driver& driver) {
    constexpr double kPatience = 30;
    const auto isIn = [] { return TutorialPlayer::IsOnScreen() || NodeQuery::IsShown("MainMenuPanel"); };
    // The dialog need not come up, so this waits for whichever is first and leaves the verdict to
    // the second wait.
    driver.WaitUntil([&] { return isIn() || NodeQuery::IsShown("ConsentDialog"); }, kPatience);
    if (!isIn()) driver.TapWhenReady("ConsentDialog/Agree");
    if (!driver.WaitUntil(isIn, kPatience)) throw std::runtime_error("the game did not begin");
}

void Build(SectAge age) {
    for (const FacilityType type : EnumValues<FacilityType>()) {
        // Relies on the order of FacilityType: from Lobby up to but without BulletinBoard.
        if (type < FacilityType::Lobby || type >= FacilityType::BulletinBoard) continue;
        const int top = FacilityMgr::GetFacilityMaxLevel(type);
        // The half is rounded down, so a top level of 5 gives 2.
        RaiseFacilityTo(type, age == SectAge::Late ? top : top / 2);
    }
}

void Stock(ScriptPlayer& cheats, int each) {
    // Only coins, food and raw materials grow with `each`: 200 gives 1,000,000 coins. The other
    // gifts are the same for both ages.
    cheats.Play(fmt::format("coins {}\nfood {}", each * 5000, each));
    cheats.Play("give Arms|101|3 Arms|301|1 Armor|501|3 Kongfu|1001|3 Kongfu|3001|2 Medicine|101|3 Medicine|104|3");
    for (const RawMaterial material : EnumValues<RawMaterial>())
        if (material != RawMaterial::None) cheats.Play(fmt::format("give Item|{}|{}", int(material), each));
}

} // namespace

void PassTheTutorial() {
    for (const TDGuide* guide : TDGuideTable::dataList()) GuideMgr::SaveFinishGuideID(guide->id);
    Player().isGuideStart = true;
    Player().SetLobbyBuildeTime();
    EventSystem::S().Send(EventID::OnUnlockWorkSystem);
}

void EnterSect(Driver& driver, SectAge age) {
    if (age == SectAge::New) return ReachTheTutorial(driver);
    ReachMainMenu(driver);
    // A restart on the same data folder finds disciples here and keeps the sect as it was played.
    if (Clan().ownedCharacterData.GetCharacterCount() > 0) return;

    Build(age);
    ScriptPlayer cheats(driver, {});
    cheats.Play(age == SectAge::Late ? "enrol 8 500\nenrol 8 60" : "enrol 4 60\nenrol 3 1");
    Stock(cheats, age == SectAge::Late ? 2000 : 200);
    PassTheTutorial();
}
