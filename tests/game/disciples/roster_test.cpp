#include "game/disciples/sect_test.h"

namespace Moxhaven::Game {
namespace {

using Roster = SectTest;

TEST_F(Roster, ListsTheHighestFirstAndFiltersByQuality) {
    Enrol();
    const CharacterItemPtr senior = Enrol();
    senior->name = "大师兄";
    senior->quality = CharacterQuality::Good;
    senior->UpgradeLevels(3);
    Open(UIID::DisciplePanel);
    game().Expect("DisciplePanel/Disciple", "大师兄");

    game().Tap("DisciplePanel/CivilianTog");
    game().Expect("DisciplePanel/Disciple", "阿福");
    game().Tap("DisciplePanel/GeniusTog");
    EXPECT_FALSE(IsShown("DisciplePanel/Disciple"));
    EXPECT_TRUE(IsShown("DisciplePanel/Nobody"));
}

TEST_F(Roster, ABusyDiscipleCannotBeDismissed) {
    const CharacterItemPtr gatherer = Enrol();
    controller(gatherer->id).SetCollectObjType(CollectedObjType::Fish);
    controller(gatherer->id).SetState(CharacterStateID::CollectRes);
    Open(UIID::DicipleDetailsPanel, {gatherer});
    game().Tap("DicipleDetailsPanel/EjectValueBtn");
    game().TapWhenReady("LogPanel/AcceptBtn");
    ExpectMessage("弟子正在忙碌中");
    EXPECT_TRUE(sect().IsCharacterOwned(gatherer->id));
}

} // namespace
} // namespace Moxhaven::Game
