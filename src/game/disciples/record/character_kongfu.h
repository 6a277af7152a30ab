// A disciple's kungfu slots, and what is learned in them.
#pragma once

#include "game/model/saved/character_db_data.h"

namespace Moxhaven::Game {

/// A learned kungfu. Its texts are the table's, to be shown through `Tr`.
struct CharacterKongfu {
    /// Just learned.
    explicit CharacterKongfu(KungfuType type);
    explicit CharacterKongfu(const CharacterKongfuDBData& row);

    KungfuType GetKongfuType() const { return dbData.kongfuType; }
    bool IsHaveKungfu(KungfuType type) const { return dbData.kongfuType == type; }
    void RefeshKungfuInfo();

    CharacterKongfuDBData dbData;
    std::string name, desc;
    float atkScale = 1;
};

class CharacterKongfuData {
public:
    static constexpr int m_KungfuMaxLevel = 9;

    explicit CharacterKongfuData(int index = 0) : Index(index) {}

    void Wrap(const CharacterKongfuDBData& row);
    CharacterKongfuDBData ToRow() const;

    // An empty slot answers None, -1 and 1.
    KungfuType GetKungfuType() const { return CharacterKongfu ? CharacterKongfu->GetKongfuType() : KungfuType::None; }
    int GetKungfuLevel() const { return CharacterKongfu ? CharacterKongfu->dbData.level : -1; }
    float GetKungfuAtkScale() const { return CharacterKongfu ? CharacterKongfu->atkScale : 1; }
    std::string GetIconName() const;

    /// For the disciple `id`; the food buffs raise the gain. True when a level was gained.
    /// A new level is announced as `OnKongfuLibraryUpgrade` {id, `CharacterKongfuDBData`}.
    bool AddExpForKungfuType(int id, int deltaExp);

    int Index;
    Game::KungfuLockState KungfuLockState = Game::KungfuLockState::NotUnlocked;
    std::shared_ptr<Game::CharacterKongfu> CharacterKongfu;

private:
    void UpgradeLevels(int id);
};

} // namespace Moxhaven::Game
