#include "game/facilities/seats/seated_controller.h"
#include "game/tables/chapter_tables.h"
#include "game/tables/name_tables.h"
#include "support/fit_ways.h"
#include "support/task_test.h"

namespace Moxhaven::Game {
namespace {

/// Every row that shows a disciple's name, filled with names from the widest that the tables can make down to the
/// middle of their widths, in each language and on the screens that the tours are played on.
class NameFit : public TaskTest, public testing::WithParamInterface<FitWay> {
protected:
    NameFit() {
        m_Options.language = GetParam().language;
        m_Options.width = GetParam().width;
        m_Options.height = GetParam().height;
    }

    void SetUp() override {
        TaskTest::SetUp();
        for (const FacilityType type : {FacilityType::Lobby, FacilityType::PracticeFieldEast,
                                        FacilityType::KongfuLibrary, FacilityType::PatrolRoom})
            Build(type, 3);
        // The widest first, for the seats; then names down to the middle of the widths, as one that just fits a cell
        // on one line stands as close to its neighbours as any.
        std::vector<std::pair<float, std::string>> names;
        for (const TDCharacterName* family : TDCharacterNameTable::dataList())
            for (const TDCharacterName* given : TDCharacterNameTable::dataList()) {
                const std::string name = family->familyName + given->firstName;
                names.emplace_back(WidthAtTheSmallestLetter(TDCharacterNameTable::Shown(name)), name);
            }
        std::ranges::sort(names, std::greater());
        names.erase(std::unique(names.begin(), names.end()), names.end());
        constexpr size_t kCount = 8;
        for (size_t count = 0; count < kCount; ++count) {
            const std::string& name = names[count * names.size() / (2 * kCount)].second;
            CharacterItem recruit(CharacterQuality::Normal, "", name, 2, 1);
            recruit.id = sect().GetMaxCharacterId();
            sect().AddCharacter(recruit);
            sect().SpawnCharacterController(recruit);
            sect().GetCharacterItem(recruit.id)->UpgradeLevels(9); // As a task of the board asks.
            m_Shown.push_back(TDCharacterNameTable::Shown(name));
            m_Ids.push_back(recruit.id);
        }
    }

    /// The faults of the screen that concern a name.
    std::string NameFaults(std::string_view where) {
        game().Wait(0.6);
        return FaultsNaming(m_Shown, where);
    }

    std::vector<int> m_Ids;
    std::vector<std::string> m_Shown; ///< The names as the player reads them, the widest first.
};

TEST_P(NameFit, TheLongestNamesFitInThePartyAndItsChooser) {
    Open(UIID::SendDisciplesPanel, {PanelType::Challenge, TDChapterConfigTable::GetChapterConfigInfo(1),
                                    TDLevelConfigTable::GetFirstLevelInfo(1)});
    Tap("SendDisciplesPanel/AutoSelectedBtn");
    std::string faults = NameFaults("the party");
    Tap("SendDisciplesPanel/DiscipleItem[0]/Btn");
    faults += NameFaults("the party's chooser");
    EXPECT_EQ(faults, "");
}

TEST_P(NameFit, TheLongestNamesFitOnATaskOfTheBoard) {
    const SimGameTaskPtr task = Post(2006); // Four of level 10.
    Open(UIID::BulletinBoardPanel);
    Tap("BulletinBoardItem2006/FuncBtn");
    Open(UIID::BulletinBoardChooseDisciple, {task});
    for (int cell = 0; cell < 4; ++cell) Tap(Format("BulletinBoardChooseDisciple/ChooseSelectedDisciple{0}/Btn", cell));
    std::string faults = NameFaults("the board's chooser");
    Tap("BulletinBoardChooseDisciple/ConfirmBtn");
    faults += NameFaults("the task's card");
    EXPECT_EQ(faults, "");
}

TEST_P(NameFit, TheLongestNamesFitOnTheSeatsAndTheirChoosers) {
    std::string faults;
    for (const auto& [type, building, panel, chooser] :
         {std::tuple{FacilityType::PracticeFieldEast, "PracticeFieldEast", "PracticeFieldPanel", "ChooseDisciplePanel"},
          {FacilityType::KongfuLibrary, "KongfuLibrary", "KongfuLibraryPanel", "KungfuChooseDisciplePanel"},
          {FacilityType::PatrolRoom, "PatrolRoom", "PatrolRoomPanel", "PatrolRoomChooseDisciplePanel"}}) {
        VisitFacility(game(), building);
        Tap(std::string(panel) + "/Seat1/ArrangeBtn");
        Tap(std::string(chooser) + "/Disciple");
        faults += NameFaults(chooser);
        if (IsShown(chooser))
            Tap(std::string(chooser) + "/CloseBtn"); // The patrol's chooser seats the one tapped and closes.
        Tap(std::string(panel) + "/CloseBtn");

        // The chooser's first is not always the widest.
        const SeatedController& seats = *managers().facilityMgr()->GetFacilityController(type).As<SeatedController>();
        seats.slots().at(1)->SetCharacterItem(sect().GetCharacterItem(m_Ids.front()));
        VisitFacility(game(), building);
        game().Expect(std::string(panel) + "/Seat2", m_Shown.front());
        faults += NameFaults(panel);
        Tap(std::string(panel) + "/CloseBtn");
    }
    EXPECT_EQ(faults, "");
}

INSTANTIATE_TEST_SUITE_P(, NameFit, testing::ValuesIn(kFitWays), FitWayName);

} // namespace
} // namespace Moxhaven::Game
