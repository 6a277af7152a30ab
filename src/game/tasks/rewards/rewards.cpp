#include "game/tasks/rewards/rewards.h"

#include "framework/data/language/tr.h"
#include "game/disciples/character_mgr.h"
#include "game/disciples/world/character_controller.h"
#include "game/facilities/inventory/inventory_mgr.h"
#include "game/shell/audio/audio_manager.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/shell/save/game_data_mgr.h"
#include "game/tables/equipment_table.h"
#include "game/tables/kungfu_tables.h"

namespace Moxhaven::Game {

namespace {

void Store(const ItemBase& item, int amount) {
    MainGameMgr::S().inventoryMgr()->AddItem(item, amount);
}

Ref<CharacterController> FindDisciple(int id) {
    return MainGameMgr::S().characterMgr()->GetCharacterController(id);
}

template <class Row>
std::string NameOf(const Row* row) {
    return row ? Tr(row->Name) : std::string();
}

} // namespace

std::string ItemReward::RewardName() const {
    const PropConfigInfo* row = TDItemConfigTable::GetPropConfigInfo(id());
    return row ? Tr(row->name) : std::string();
}

std::string ItemReward::SpriteName() const {
    return TDItemConfigTable::GetIconName(id());
}

void ItemReward::Grant(int amount) const {
    Store(PropItem(key()), amount);
    AudioManager::S().PlayCollectSound(id());
}

std::string ArmorReward::RewardName() const {
    return NameOf(TDEquipmentConfigTable::GetEquipmentInfo(id()));
}

std::string ArmorReward::SpriteName() const {
    return TDEquipmentConfigTable::GetIconName(id());
}

void ArmorReward::Grant(int amount) const {
    Store(ArmorItem(key(), Step::One), amount);
}

std::string ArmsReward::RewardName() const {
    return NameOf(TDEquipmentConfigTable::GetEquipmentInfo(id()));
}

std::string ArmsReward::SpriteName() const {
    return TDEquipmentConfigTable::GetIconName(id());
}

void ArmsReward::Grant(int amount) const {
    Store(ArmsItem(key(), Step::One), amount);
}

std::string KongfuReward::RewardName() const {
    return NameOf(TDKongfuConfigTable::GetKungfuConfigInfo(key()));
}

std::string KongfuReward::SpriteName() const {
    return TDKongfuConfigTable::GetIconName(key());
}

void KongfuReward::Grant(int amount) const {
    Store(KungfuItem(key()), amount);
}

std::string MedicineReward::RewardName() const {
    return NameOf(TDHerbConfigTable::GetHerbById(id()));
}

std::string MedicineReward::SpriteName() const {
    return TDHerbConfigTable::GetHerbIconNameById(id());
}

void MedicineReward::Grant(int amount) const {
    Store(HerbItem(key()), amount);
}

std::string FoodsReward::RewardName() const {
    return Tr("食物");
}

void FoodsReward::Grant(int amount) const {
    GameDataMgr::S().GetPlayerData().AddFoodNum(amount);
}

std::string CoinReward::RewardName() const {
    return Tr("金钱");
}

void CoinReward::Grant(int amount) const {
    GameDataMgr::S().GetPlayerData().AddCoinNum(amount);
}

std::string Exp_RoleReward::RewardName() const {
    return Tr("弟子经验");
}

void Exp_RoleReward::Grant(int amount) const {
    if (const auto disciple = FindDisciple(id())) disciple->AddExp(amount);
}

std::string Exp_KongfuRweard::RewardName() const {
    return Tr("功夫经验");
}

void Exp_KongfuRweard::Grant(int amount) const {
    if (const auto disciple = FindDisciple(id())) disciple->characterModel().DistributionKungfuExp(amount);
}

} // namespace Moxhaven::Game
