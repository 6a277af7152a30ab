#include "base/text.h"
#include "framework/data/language/i18_mgr.h"
#include "framework/data/language/tr.h"
#include "game/disciples/naming/sect_name_panel.h"
#include "game/disciples/sect_test.h"
#include "game/tables/name_tables.h"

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

using SectName = SectTest;

TEST_F(SectName, EveryProposalWouldBeAcceptedInEitherLanguage) {
    EXPECT_TRUE(SectNamePanel::IllegalCheckName("www.门"));
    for (const SystemLanguage language : {SystemLanguage::ChineseSimplified, SystemLanguage::English}) {
        I18Mgr::S().SwitchLanguage(language);
        Restart();
        for (const std::string& family : TDSectNameTable::m_FamilyNameList) {
            for (const std::string& first : TDSectNameTable::m_FirstList) {
                const std::string name = Tr(family) + Tr(first);
                EXPECT_FALSE(SectNamePanel::IllegalCheckName(name)) << name;
                EXPECT_LE(ToUtf16(name).size(), SectNamePanel::MAX_LENGTH) << name;
            }
        }
    }
}

} // namespace
} // namespace Moxhaven::Game
