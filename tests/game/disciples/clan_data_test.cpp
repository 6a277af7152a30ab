/*
 * Checks two rules of the saved clan data: what a save leaves out reads as its default, and a
 * practice seat keeps its disciple on record until the training is over.
 */
#include "game/model/saved/clan_data.h"

#include "base/json/json_mapper.h"

#include <gtest/gtest.h>

namespace Moxhaven::Game {
namespace {

TEST(ClanData, MissingKeysKeepTheirDefaults) {
    const auto clan = JsonMapper::ToObject<ClanData>(R"({
        "ownedCharacterData": {"characterList": [{"id": 3, "name": null}]},
        "ownedPatrolRoomData": {"patrolRoomSoltDBData": [{"soltID": 1}]},
        "inventoryData": {"armsDBDataList": [{"ArmsID": 101, "ClassID": 2, "PropType": 1, "Number": 4}]}})");
    const CharacterItemDbData& row = Require(clan.ownedCharacterData.Find(3));
    // The row holds only an id and a null name, so all four values are defaults.
    EXPECT_EQ(std::tuple(row.taskId, row.characterStateId, row.bodyId, row.headId),
              std::tuple(-1, CharacterStateID::Wander, 1, 1));
    EXPECT_EQ(clan.GetPatrolRoomData().at(0).characterID, -1);
    EXPECT_EQ(clan.GetArmsDBDataList().at(0).Number, 4);
    EXPECT_EQ(clan.GetArmsDBDataList().at(0).ClassID, Step::Two);
    EXPECT_EQ(clan.kongfuData.kongfuLibraryLevel, 1);
}

TEST(ClanData, ASeatKeepsItsDiscipleUntilItsTrainingIsOver) {
    ClanData clan;
    SoltDBDataBase seat{.facilityType = FacilityType::PracticeFieldEast, .soltID = 1, .characterID = 7};
    clan.AddPracticeFieldData(seat);
    seat.characterID = -1;
    // The same seat again, now with -1 for its disciple: no second row is added and 7 stays,
    // through the refresh too. It is the call that ends the training that clears it.
    clan.AddPracticeFieldData(seat);
    clan.RefresPracticeDBData(seat);
    ASSERT_EQ(clan.GetPracticeFieldData().size(), 1u);
    EXPECT_EQ(clan.GetPracticeFieldData()[0].characterID, 7);
    clan.PraceTrainingIsOver(seat);
    EXPECT_EQ(clan.GetPracticeFieldData()[0].characterID, -1);
}

} // namespace
} // namespace Moxhaven::Game
