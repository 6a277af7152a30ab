/*
 * Puts three panels with a grid of cells through the same taps: choosing a disciple, a piece of
 * arms and a scroll. Each panel is described by a Chooser, which names its nodes and prepares two
 * cells, so that one loop can check the tick and the place of the confirm button in all of them.
 */
#include "game/facilities/seats/seated_controller.h"
#include "support/task_test.h"

#include <functional>

namespace Moxhaven::Game {
namespace {

using Choosers = TaskTest;

/// One of the grids in which a cell is chosen, and a way to open it on two cells.
struct Chooser {
    UIID panel;
    std::string cell, button, tick;
    // Called only when the panel's turn comes, because it also builds the field or adds the items
    // that fill the cells.
    std::function<Args()> open;
};

TEST_F(Choosers, OnlyTheLastTappedCellIsTickedAndTheConfirmButtonHangsUnderIt) {
    const CharacterItemPtr disciple = EnrolAtLevel(10);
    // A second disciple, for the second cell of the disciple grid.
    Enrol();
    const auto seat = [] {
        Build(FacilityType::PracticeFieldEast);
        const auto field = managers().facilityMgr()->GetFacilityController(FacilityType::PracticeFieldEast);
        return Args{field.As<SeatedController>()->slots().front()};
    };
    const auto arms = [&] {
        inventory().AddItem(ArmsItem(ArmsType::ShaZhuDao, Step::One), 1);
        inventory().AddItem(ArmsItem(ArmsType::TuLongDao, Step::Nine), 1);
        return Args{PropType::Arms, disciple};
    };
    const auto scrolls = [&] {
        inventory().AddItem(KungfuItem(KungfuType::ZuiQuan), 1);
        inventory().AddItem(KungfuItem(KungfuType::TaiZuChangQuan), 1);
        return Args{disciple, 1};
    };
    for (const Chooser& chooser : {Chooser{UIID::ChooseDisciplePanel, "Disciple", "", "SelectedImg", seat},
                                   Chooser{UIID::WearableLearningPanel, "Cell", "", "State", arms},
                                   Chooser{UIID::LearnKungfuPanel, "Kungfu", "/SelectedBtn", "State", scrolls}}) {
        const std::string panel(EnumName(chooser.panel));
        // Gives paths such as "LearnKungfuPanel/Kungfu[1]"; there the tap goes to "/SelectedBtn"
        // inside the cell.
        const auto cell = [&](int which) { return panel + "/" + chooser.cell + "[" + std::to_string(which) + "]"; };
        const auto tap = [&](int which) { Tap(cell(which) + chooser.button); };
        const auto ticks = [&] { return NodeQuery::Find(panel + "/" + chooser.tick).size(); };
        const auto underCell = [&](int which) {
            const float x = NodeQuery::ScreenRect(game().Find(panel + "/ArrangeBtn")).center().x;
            // Under it means that the two centres lie less than a pixel apart across the screen.
            return std::abs(x - NodeQuery::ScreenRect(game().Find(cell(which))).center().x) < 1;
        };
        Open(chooser.panel, chooser.open());

        tap(0);
        EXPECT_EQ(ticks(), 1u) << panel;
        EXPECT_TRUE(underCell(0)) << panel;
        // A second tap on the same cell takes the choice back, and the button goes with it.
        tap(0);
        EXPECT_EQ(ticks(), 0u) << panel;
        EXPECT_FALSE(IsShown(panel + "/ArrangeBtn")) << panel;
        tap(0);
        tap(1);
        EXPECT_EQ(ticks(), 1u) << panel;
        EXPECT_TRUE(IsShown(cell(1) + "/" + chooser.tick)) << panel;
        EXPECT_TRUE(underCell(1)) << panel;
        UIMgr::S().ClosePanelAsUIID(chooser.panel);
    }
}

} // namespace
} // namespace Moxhaven::Game
