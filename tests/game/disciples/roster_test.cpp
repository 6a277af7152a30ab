/*
 * Drives the game's panels by taps and checks what they show of the sect's disciples, along with
 * the rules for names. The roster tests enrol disciples, change their records directly and open a
 * panel, which is then tapped and read by its path. Both groups of tests are aliases of one
 * fixture and differ only in the name they are reported under.
 */
#include "base/text.h"
#include "framework/data/language/i18_mgr.h"
#include "framework/data/language/tr.h"
#include "game/disciples/naming/sect_name_panel.h"
#include "game/disciples/record/character_equipment.h"
#include "game/disciples/sect_test.h"
#include "game/tables/name_tables.h"

namespace Moxhaven::Game {
namespace {

using Roster = SectTest;

TEST_F(Roster, ListsTheHighestFirstAndFiltersByQuality) {
    // Kept as enrolled, this one is what the civilian filter must leave at the front below.
    Enrol();
    const CharacterItemPtr senior = Enrol();
    senior->name = "大师兄";
    senior->quality = CharacterQuality::Good;
    // Better in quality and three levels up, the second to be enrolled must come before the first.
    senior->UpgradeLevels(3);
    Open(UIID::DisciplePanel);
    game().Expect("DisciplePanel/Disciple", "大师兄");

    game().Tap("DisciplePanel/CivilianTog");
    game().Expect("DisciplePanel/Disciple", "阿福");
    // Neither disciple passes this filter, so the notice for an empty list must take their place.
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
    // The refusal comes only after the confirmation is accepted, so ownership is checked once the
    // whole dismissal has run.
    game().TapWhenReady("LogPanel/AcceptBtn");
    ExpectMessage("弟子正在忙碌中");
    EXPECT_TRUE(sect().IsCharacterOwned(gatherer->id));
}

TEST_F(Roster, NamesFollowTheLanguageOfTheScreen) {
    const CharacterItemPtr drawn = Enrol(), typed = Enrol();
    drawn->name = TDCharacterNameTable::GetRandomName();
    typed->name = "Disciple 7";
    ASSERT_FALSE(drawn->name.empty());
    EXPECT_EQ(drawn->ShownName(), drawn->name);
    EXPECT_TRUE(sect().CheckForDuplicateNames(drawn->name));

    I18Mgr::S().SwitchLanguage(SystemLanguage::English);
    const std::string shown = drawn->ShownName();
    // The bytes are taken as unsigned: 阿 begins with 0xE9, which as a signed char is -23 and would
    // pass for ASCII.
    EXPECT_TRUE(std::ranges::all_of(shown, [](unsigned char c) { return c < 0x80; })) << shown;
    EXPECT_EQ(typed->ShownName(), "Disciple 7");
    // A sect from before names were kept untranslated holds them in the language they were drawn in.
    EXPECT_TRUE(sect().CheckForDuplicateNames(shown));
    Open(UIID::DicipleDetailsPanel, {drawn});
    game().Expect("DicipleDetailsPanel", shown);
}

TEST_F(Roster, TemperingWithTooFewStonesLooksSpentAndATapSaysWhy) {
    const CharacterItemPtr wearer = Enrol();
    CharaceterEquipmentData& worn = wearer->characeterEquipmentData;
    worn.Unlock(UnlockContent::EquipWeapon);
    worn.Unlock(UnlockContent::EquipArmor);
    worn.AddEquipment(CharacterArms(ArmsType::DaHuanDao));
    worn.AddEquipment(CharacterArmor(ArmorType::ZiTenJia));
    const std::pair<std::string, RawMaterial> places[]{
        {"DicipleDetailsPanel/Arms/IntensifyBtn", RawMaterial::Agate},
        {"DicipleDetailsPanel/Armor/IntensifyBtn", RawMaterial::Malachite}};
    for (const auto& [button, stone] : places) {
        SCOPED_TRACE(button);
        Give(stone, 1);
        Open(UIID::DicipleDetailsPanel, {wearer});
        EXPECT_FALSE(LooksLive(button));
        game().Tap(button);
        ExpectMessage(Tr("Common_Popup_Materials"));
        UIMgr::S().ClosePanelAsUIID(UIID::DicipleDetailsPanel);
        game().Wait(1);

        // This stone makes up the price, so the refused tap must not have spent the one before it,
        // or the button would still look spent.
        Give(stone, 1);
        Open(UIID::DicipleDetailsPanel, {wearer});
        EXPECT_TRUE(LooksLive(button));
        UIMgr::S().ClosePanelAsUIID(UIID::DicipleDetailsPanel);
        game().Wait(1);
    }
}

using SectName = SectTest;

TEST_F(SectName, EveryProposalWouldBeAcceptedInEitherLanguage) {
    // A name that must be refused comes first, or a check that accepts everything would pass the
    // loops below.
    EXPECT_TRUE(SectNamePanel::IllegalCheckName("www.门"));
    for (const SystemLanguage language : {SystemLanguage::ChineseSimplified, SystemLanguage::English}) {
        I18Mgr::S().SwitchLanguage(language);
        Restart();
        for (const std::string& family : TDSectNameTable::m_FamilyNameList) {
            for (const std::string& first : TDSectNameTable::m_FirstList) {
                const std::string name = Tr(family) + Tr(first);
                EXPECT_FALSE(SectNamePanel::IllegalCheckName(name)) << name;
                // Length is counted in UTF-16 units, not bytes: 大师兄 is 9 bytes in UTF-8 but 3
                // units.
                EXPECT_LE(ToUtf16(name).size(), SectNamePanel::MAX_LENGTH) << name;
            }
        }
    }
}

} // namespace
} // namespace Moxhaven::Game
