/*
 * Feeds experience, kungfu and equipment to enrolled disciples and checks the levels, stages and
 * force that result. Several tests then call Restart and fetch the disciple again by id, to see
 * that the gains come back with the save. Listen has to come before the action whose events are
 * counted.
 */
#include "game/disciples/sect_test.h"
#include "game/facilities/inventory/items.h"
#include "game/tables/character_tables.h"
#include "game/tables/equipment_table.h"
#include "game/tables/kungfu_tables.h"

namespace Moxhaven::Game {
namespace {

using Growth = SectTest;

TEST_F(Growth, ExperienceMustExceedTheNeedAndIsBurntAtTheCap) {
    CharacterItem& pupil = *Enrol();
    const auto& levels = Listen(EventID::OnCharacterUpLevel);
    // Experience equal to the need leaves the level at 1. One point more crosses it and the need
    // is taken off, so need + 1 leaves level 2 with 1 point.
    pupil.AddCharacterExp(pupil.GetExpLevelUpNeed());
    EXPECT_EQ(pupil.level, 1);
    pupil.AddCharacterExp(1);
    EXPECT_EQ(std::pair(pupil.level, pupil.curExp), std::pair(2, 1));

    pupil.AddCharacterExp(1'000'000);
    EXPECT_EQ(pupil.level, CharacterItem::GetMaxLevelForLobby());
    EXPECT_LE(pupil.curExp, pupil.GetExpLevelUpNeed());
    // One event goes out per level gained, even when a single gift crosses many: reaching level 5
    // from 1 means four.
    EXPECT_EQ(std::ssize(levels), pupil.level - 1);
}

TEST_F(Growth, CrossingSeveralStagesOpensAllOfThemAndIsAnnouncedOnce) {
    Build(FacilityType::Lobby, 8);
    CharacterItem& pupil = *Enrol();
    const auto& promotions = Listen(EventID::OnCharacterUpgrade);
    pupil.AddCharacterExp(1'000'000'000);
    ASSERT_EQ(promotions.size(), 1u);
    EXPECT_EQ(promotions[0].Get<int>(1), pupil.stage);

    Restart();
    for (const auto& [index, slot] : disciple(0).kongfus) EXPECT_EQ(slot.KungfuLockState, KungfuLockState::NotLearning);
    EXPECT_TRUE(disciple(0).characeterEquipmentData.IsArmsUnlock && disciple(0).characeterEquipmentData.IsArmorUnlock);
}

TEST_F(Growth, OneKungfuInTwoSlotsKeepsTwoLevels) {
    constexpr KungfuType kFist = KungfuType::TaiZuChangQuan;
    Build(FacilityType::Lobby, 8);
    CharacterItem& pupil = *Enrol();
    pupil.LearnKungfu(1, kFist);
    EXPECT_EQ(pupil.kongfus[1].GetKungfuLevel(), -1) << "a locked slot learns nothing";
    pupil.UpgradeLevels(1000);
    pupil.LearnKungfu(1, kFist);
    pupil.LearnKungfu(2, kFist);
    GameDataMgr::S().Save();

    // A newly learnt kungfu already holds 1 point, so 1 + need + 4 - need leaves 5 at level 2.
    // Slot 1 stays at level 1, as the slots share no progress.
    pupil.AddKongfuExp(pupil.kongfus[2], TDKongfuConfigTable::GetKungfuUpgradeInfo(kFist, 1) + 4);
    const float force = pupil.atkValue;
    Restart();
    EXPECT_EQ(disciple(0).kongfus[1].GetKungfuLevel(), 1);
    EXPECT_EQ(disciple(0).kongfus[2].GetKungfuLevel(), 2);
    EXPECT_EQ(disciple(0).kongfus[2].CharacterKongfu->dbData.curExp, 5);
    EXPECT_EQ(disciple(0).atkValue, force);

    controller(0).characterModel().DistributionKungfuExp(10);
    const int first = TDKongfuStageConfigTable::GetKungfuweight(1)->Weight;
    const int second = TDKongfuStageConfigTable::GetKungfuweight(2)->Weight;
    // The 10 points are split by the slots' weights in integer division, on top of the 1 point
    // held. Weights of 3 and 1 would give 10 * 3 / 4 = 7, so 8 in all.
    EXPECT_EQ(disciple(0).kongfus[1].CharacterKongfu->dbData.curExp, 1 + 10 * first / (first + second));
}

TEST_F(Growth, EquipmentMultipliesTheForceAndCountsAgainInBattle) {
    const int id = Enrol()->id;
    const float bare = disciple(id).atkValue;
    EXPECT_EQ(controller(id).characterModel().GetBaseAtkValue(), bare);
    sect().AddEquipment(id, CharacterArms(ArmsType::DaHuanDao, Step::Three));
    const float ratio = disciple(id).GetArmsAtkEnhanceRatio();
    ASSERT_GT(ratio, 1);

    Restart();
    EXPECT_FLOAT_EQ(disciple(id).atkValue, bare * ratio);
    // atkValue already contains the ratio and GetBaseAtkValue applies it once more: a bare force
    // of 100 and a ratio of 1.5 give 150 and 225.
    EXPECT_FLOAT_EQ(controller(id).characterModel().GetBaseAtkValue(), bare * ratio * ratio);
    EXPECT_EQ(clan().ownedCharacterData.Find(id)->atkValue, static_cast<int>(bare * ratio))
        << "the candidates in the bags have the id 0 too";
}

TEST_F(Growth, ArmourCountsAsArmsDoAndNothingWornCountsNothing) {
    const int id = Enrol()->id;
    // -1 marks an empty place, so it must not be multiplied into the force.
    EXPECT_EQ(disciple(id).GetArmorAtkEnhanceRatio(), -1);
    EXPECT_EQ(disciple(id).GetArmsAtkEnhanceRatio(), -1);
    EXPECT_FALSE(disciple(id).GetEquipmentForType(PropType::Armor));
    const float bare = disciple(id).atkValue;

    sect().AddEquipment(id, CharacterArmor(ArmorType::YinYeJia, Step::Four));
    Restart();
    const float ratio = disciple(id).GetArmorAtkEnhanceRatio();
    EXPECT_FLOAT_EQ(ratio, TDEquipmentConfigTable::GetEquipmentInfo(601)->GetAtkBonusForClassID(4));
    EXPECT_FLOAT_EQ(disciple(id).atkValue, bare * ratio);
    EXPECT_TRUE(
        disciple(id).GetEquipmentForType(PropType::Armor)->IsHaveItem(ArmorItem(ArmorType::YinYeJia, Step::Four)));
    EXPECT_FALSE(disciple(id).GetEquipmentForType(PropType::Arms));
}

TEST_F(Growth, NamingAndDismissingMarkTheSave) {
    const int id = Enrol()->id;
    clan().ResetDataDirty();
    clan().SetClanName("雾隐");
    EXPECT_TRUE(clan().GetIsDataDirty());
    // Cleared again so that the flag seen next can only come from the dismissal.
    clan().ResetDataDirty();
    sect().RemoveCharacter(id);
    EXPECT_TRUE(clan().GetIsDataDirty());
    game().Wait(10);
}

} // namespace
} // namespace Moxhaven::Game
