/*
 * Holds a disciple's weapon and armour, each as an id and a class, with the rest looked up in the
 * equipment table. Constructing, loading, replacing and upgrading a piece all go through
 * `CharaceterEquipment::Wrap`, which refreshes the looked-up values so that they match the id and
 * class.
 */
#include "game/disciples/record/character_equipment.h"

#include "game/facilities/inventory/items.h"
#include "game/model/saved/clan_data.h"
#include "game/shell/save/game_data_mgr.h"
#include "game/tables/equipment_table.h"

#include <algorithm>

namespace Moxhaven::Game {

std::string CharaceterEquipment::GetIconName() const {
    std::string icon = TDEquipmentConfigTable::GetIconName(m_Id);
    // An id without an icon in the table shows the default of its kind.
    if (!icon.empty()) return icon;
    return PropType == Game::PropType::Arms ? CharacterArms::DefaultArmsIconName : CharacterArmor::DefaultArmorIconName;
}

void CharaceterEquipment::Wrap(int id, int step) {
    // Id 0 stands for no piece and changes nothing, so wrapping it does not take off what is worn.
    if (id == 0) return;
    m_Id = id;
    Class = step;
    RefreshInfo();
}

void CharaceterEquipment::UpGradeClass(int characterID) {
    // At `MaxLevel` the class stays there, and a higher one comes down to it.
    Wrap(m_Id, std::min(Class + 1, MaxLevel));
    Clan().UpGradeEquipment(characterID, ToRow());
}

void CharaceterEquipment::RefreshInfo() {
    const Equipment* info = TDEquipmentConfigTable::GetEquipmentInfo(m_Id);
    // An id missing from the table gets a bonus of 1 and keeps the name, description and quality
    // it had.
    AtkAddition = info ? info->GetAtkBonusForClassID(Class) : 1;
    if (!info) return;
    Name = info->Name;
    Desc = info->Desc;
    EquipQuality = info->Quality;
}

CharacterArms::CharacterArms(ArmsType arms, Step step) : CharaceterEquipment(Game::PropType::Arms) {
    Wrap(static_cast<int>(arms), static_cast<int>(step));
}

CharacterArmor::CharacterArmor(ArmorType armor, Step step) : CharaceterEquipment(Game::PropType::Armor) {
    Wrap(static_cast<int>(armor), static_cast<int>(step));
}

void CharaceterEquipmentData::Wrap(const CharaceterDBEquipmentData& saved) {
    IsArmsUnlock = saved.IsDBArmsUnlock;
    IsArmorUnlock = saved.IsDBArmorUnlock;
    CharacterArms.Wrap(static_cast<int>(saved.CharacterDBArms.ArmsID), saved.CharacterDBArms.Class);
    CharacterArmor.Wrap(static_cast<int>(saved.CharacterDBArmor.ArmorID), saved.CharacterDBArmor.Class);
}

void CharaceterEquipmentData::AddEquipment(const CharaceterEquipment& piece) {
    // Overwrites the piece of that kind. Only id and class are copied, and the rest is looked up
    // anew.
    PieceOf(piece.PropType).Wrap(piece.id(), piece.Class);
}

void CharaceterEquipmentData::Unlock(UnlockContent content) {
    if (content == UnlockContent::EquipArmor) IsArmorUnlock = true;
    if (content == UnlockContent::EquipWeapon) IsArmsUnlock = true;
}

CharaceterEquipment& CharaceterEquipmentData::PieceOf(PropType type) {
    if (type == PropType::Arms) return CharacterArms;
    // Anything but `Arms` counts as armour.
    return CharacterArmor;
}

// Gives the worn piece of that kind as a new item, or null if there is none; the piece itself
// stays on. An id with class 0 does not count as worn.
ItemPtr CharaceterEquipmentData::IsHavaEquipment(PropType type) const {
    const auto isWorn = [=](const CharaceterEquipment& piece) {
        return piece.PropType == type && piece.IsHaveEquip() && piece.Class != 0;
    };
    // A save may hold any class for a worn piece, which shows as at the last: taken off, it is at the last, which the
    // shelves and their save hold.
    const auto step = [](const CharaceterEquipment& piece) {
        return static_cast<Step>(std::clamp(piece.Class, static_cast<int>(Step::One), CharaceterEquipment::MaxLevel));
    };
    if (isWorn(CharacterArms)) return std::make_shared<ArmsItem>(CharacterArms.ArmsID(), step(CharacterArms));
    if (isWorn(CharacterArmor)) return std::make_shared<ArmorItem>(CharacterArmor.ArmorID(), step(CharacterArmor));
    return nullptr;
}

} // namespace Moxhaven::Game
