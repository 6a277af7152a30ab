// The weapon and the armour that a disciple wears.
#pragma once

#include "game/model/saved/character_db_data.h"

namespace Moxhaven::Game {

class ItemBase;

/// A worn piece, or the empty place for one. Its texts are the table's, to be shown through `Tr`.
class CharaceterEquipment {
public:
    static constexpr int MaxLevel = 9;
    /// The `AtkAddition` of an empty place.
    static constexpr float NOTHING_WORN = -1;

    bool IsHaveEquip() const { return m_Id != 0; }
    /// In the equipment table.
    int id() const { return m_Id; }
    WornPiece ToRow() const { return {PropType, m_Id, Class}; }
    std::string GetIconName() const;

    /// Becomes that piece; the id 0 changes nothing.
    void Wrap(int id, int step);
    /// Also saves it, as the disciple's.
    void UpGradeClass(int characterID);

    Game::PropType PropType;
    std::string Name, Desc;
    int Class = 0;
    float AtkAddition = NOTHING_WORN; ///< A factor on the force.
    EquipQuailty EquipQuality{};

protected:
    explicit CharaceterEquipment(Game::PropType type) : PropType(type) {}

private:
    void RefreshInfo();

    int m_Id = 0;
};

class CharacterArms : public CharaceterEquipment {
public:
    static constexpr char DefaultArmsIconName[] = "DefaultArms";

    explicit CharacterArms(ArmsType arms = ArmsType::None, Step step = Step::One);
    ArmsType ArmsID() const { return static_cast<ArmsType>(id()); }
};

class CharacterArmor : public CharaceterEquipment {
public:
    static constexpr char DefaultArmorIconName[] = "DefaultArmor";

    explicit CharacterArmor(ArmorType armor = ArmorType::None, Step step = Step::One);
    ArmorType ArmorID() const { return static_cast<ArmorType>(id()); }
};

struct CharaceterEquipmentData {
    void Wrap(const CharaceterDBEquipmentData& saved);
    void AddEquipment(const CharaceterEquipment& piece);
    void Unlock(UnlockContent content);

    /// `type` is `Arms` or `Armor`.
    CharaceterEquipment& PieceOf(PropType type);
    bool IsUnlocked(PropType type) const { return type == PropType::Arms ? IsArmsUnlock : IsArmorUnlock; }
    /// The worn piece as a new item for the inventory, or null.
    std::shared_ptr<ItemBase> IsHavaEquipment(PropType type) const;
    float GetArmorAtkRate() const { return CharacterArmor.AtkAddition; }
    float GetArmsAtkRate() const { return CharacterArms.AtkAddition; }

    Game::CharacterArms CharacterArms;
    Game::CharacterArmor CharacterArmor;
    bool IsArmsUnlock = false, IsArmorUnlock = false;
};

} // namespace Moxhaven::Game
