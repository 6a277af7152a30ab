/*
 * Teaches disciples kungfu, once by taps through the panels and once directly through the sect.
 * The first test follows a scroll from the inventory into a slot, and the second follows the
 * experience of two slots through a restart.
 */
#include "support/task_test.h"

namespace Moxhaven::Game {
namespace {

using LearningKungfu = TaskTest;

constexpr KungfuType kFist = KungfuType::TaiZuChangQuan;

TEST_F(LearningKungfu, AnOpenSlotSpendsTheChosenScroll) {
    const CharacterItemPtr disciple = EnrolAtLevel(10);
    inventory().AddItem(KungfuItem(KungfuType::ZuiQuan), 1);
    inventory().AddItem(KungfuItem(kFist), 3);
    Open(UIID::DicipleDetailsPanel, {disciple});

    // At level 10 the second slot is still closed, so the tap brings a message instead of the
    // scroll list.
    Tap("DicipleDetailsPanel/Kungfu2");
    ExpectMessage("弟子等级不足");
    Tap("DicipleDetailsPanel/Kungfu1");
    Tap("LearnKungfuPanel/Kungfu[0]/SelectedBtn");
    // A second tap on the same scroll takes the choice back, and with it the button that confirms.
    Tap("LearnKungfuPanel/Kungfu[0]/SelectedBtn");
    EXPECT_FALSE(IsShown("LearnKungfuPanel/ArrangeBtn"));
    Tap("LearnKungfuPanel/Kungfu[0]/SelectedBtn");
    Tap("LearnKungfuPanel/Kungfu[1]/SelectedBtn");
    // Choosing another scroll moves the mark rather than adding one.
    EXPECT_EQ(NodeQuery::Find("LearnKungfuPanel/State").size(), 1u);
    Tap("LearnKungfuPanel/ArrangeBtn");

    EXPECT_EQ(disciple->kongfus.at(1).GetKungfuType(), kFist);
    EXPECT_EQ(Held(KungfuItem(kFist)), 2);
    game().Expect("DicipleDetailsPanel", "第一层");
    game().Expect("DicipleDetailsPanel", "110%");
}

TEST_F(LearningKungfu, OneKindInTwoSlotsKeepsTwoLevelsOverARestart) {
    Build(FacilityType::Lobby, 3);
    const CharacterItemPtr disciple = EnrolAtLevel(40);
    sect().LearnKungfu(disciple->id, 1, kFist);
    sect().LearnKungfu(disciple->id, 2, kFist);
    disciple->AddKongfuExp(disciple->kongfus.at(1), 59); // Exactly the threshold, which must be passed.
    disciple->AddKongfuExp(disciple->kongfus.at(2), 305);
    const int id = disciple->id;
    Restart();

    const auto& slots = sect().GetCharacterItem(id)->kongfus;
    EXPECT_EQ(slots.at(1).ToRow().level, 1);
    // The 59 added give 60, so a slot begins with 1. Reaching 60 is not enough to rise.
    EXPECT_EQ(slots.at(1).ToRow().curExp, 60);
    EXPECT_EQ(slots.at(2).ToRow().level, 3);
    // From 1 + 305 = 306 there are 6 left at level 3, so the two rises took 300 together.
    EXPECT_EQ(slots.at(2).ToRow().curExp, 6);
}

} // namespace
} // namespace Moxhaven::Game
