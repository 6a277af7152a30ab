/*
 * Fills items with their table data and keeps stack numbers in range. Each concrete constructor
 * stores its id and then calls RefreshItemInfo, which looks the row up by that id. Weapons and
 * armour share one lookup, which gets the id through the virtual GetSubName.
 */
#include "game/facilities/inventory/items.h"

#include "framework/runtime/core/log.h"
#include "game/tables/equipment_table.h"
#include "game/tables/kungfu_tables.h"

#include <algorithm>

namespace Moxhaven::Game {

void ItemBase::AddEquipNumber(int n) {
    // The sum is made in 64 bits because adding a large int to Number could overflow before the
    // clamp. 99990 + 20 ends at 99999, and 10 - 15 at 0.
    Number = static_cast<int>(std::clamp<int64_t>(int64_t{Number} + n, 0, MAX_NUMBER));
}

PropItem::PropItem(RawMaterial id) : ItemBase(PropType::RawMaterial, 0), PropSubType(id) {
    RefreshItemInfo();
}

void PropItem::RefreshItemInfo() {
    const PropConfigInfo* info = TDItemConfigTable::GetPropConfigInfo(GetSubName());
    // An unknown id is only logged: the item still exists, and its name, description and price
    // stay as they were.
    if (!info) return Log::e("物品ID={0}", GetSubName());
    Name = info->name;
    Desc = info->desc;
    Price = info->price;
}

std::string PropItem::GetIconName() const {
    return TDItemConfigTable::GetIconName(GetSubName());
}

HerbItem::HerbItem(HerbType id, int count) : ItemBase(PropType::Herb, count), HerbID(id) {
    RefreshItemInfo();
}

void HerbItem::RefreshItemInfo() {
    const HerbConfig* info = TDHerbConfigTable::GetHerbById(GetSubName());
    if (!info) return Log::e("There is no herb {0}", GetSubName());
    Name = info->Name;
    Desc = info->Desc;
    Price = info->Price;
}

std::string HerbItem::GetIconName() const {
    return TDHerbConfigTable::GetHerbIconNameById(GetSubName());
}

KungfuItem::KungfuItem(Game::KungfuType type) : ItemBase(PropType::Kungfu, 0), KungfuType(type) {
    RefreshItemInfo();
}

void KungfuItem::RefreshItemInfo() {
    const KungfuConfigInfo* info = TDKongfuConfigTable::GetKungfuConfigInfo(KungfuType);
    if (!info) return Log::e("KungfuConfigInfo is null,KungfuType is {0}", KungfuType);
    Name = info->Name;
    Desc = info->Desc;
    Price = info->Price;
}

std::string KungfuItem::GetIconName() const {
    return TDKongfuConfigTable::GetIconName(KungfuType);
}

void EquipmentItem::RefreshItemInfo() {
    const Equipment* info = TDEquipmentConfigTable::GetEquipmentInfo(GetSubName());
    if (!info) return Log::e("There is no equipment {0}", GetSubName());
    Name = info->Name;
    Desc = info->Desc;
    // The price depends on the class as well as the piece, so it is not read from the row.
    Price = TDEquipmentConfigTable::GetSellingPrice(GetSubName(), ClassID);
}

std::string EquipmentItem::GetIconName() const {
    return TDEquipmentConfigTable::GetIconName(GetSubName());
}

ArmsItem::ArmsItem(ArmsType arms, Step step) : EquipmentItem(PropType::Arms, step), ArmsID(arms) {
    // This cannot move into the constructor of EquipmentItem: GetSubName is still pure virtual
    // there, and ArmsID is not yet set.
    RefreshItemInfo();
}

ArmorItem::ArmorItem(ArmorType armor, Step step) : EquipmentItem(PropType::Armor, step), ArmorID(armor) {
    RefreshItemInfo();
}

} // namespace Moxhaven::Game
