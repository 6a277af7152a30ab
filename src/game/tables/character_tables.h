// Disciples: what is said of them, and how they grow from stage to stage.
#pragma once

#include "base/ordered_map.h"
#include "framework/data/tables/table.h"
#include "game/model/character_types.h"

namespace Moxhaven::Game {

struct TDCharacterConfig {
    std::string id, quality, desc;
    FIELDS(id, quality, desc)
};

/// The descriptions of one quality.
struct CharacterConfigInfo {
    void AddCharacterConfig(const TDCharacterConfig& row);
    std::string GetRandomDesc() const;

    std::vector<const TDCharacterConfig*> m_tDCharacterConfigs;
};

class TDCharacterConfigTable : public Table<TDCharacterConfigTable, TDCharacterConfig, "CharacterConfig", std::string> {
public:
    /// Empty for a quality without rows.
    static std::string GetRandomDesc(CharacterQuality quality);

private:
    friend Table;
    static void CompleteRowAdd(const Row& row);
    static inline TableIndex<OrderedMap<CharacterQuality, CharacterConfigInfo>> characterConfigInfoDic;
};

struct TDCharacterStageConfig {
    int id = 0, stage = 0;
    std::string quality;
    int fromLevel = 0, toLevel = 0;
    std::string baseAtk;
    int growAtk = 0;
    std::string unlockContent;
    int startExp = 0, growExp = 0;
    FIELDS(id, stage, quality, fromLevel, toLevel, baseAtk, growAtk, unlockContent, startExp, growExp)
};

/// What entering a stage opens.
struct UnlockContentConfigInfo {
    /// From "LearnKongfu|2" or "EquipArmor".
    explicit UnlockContentConfigInfo(std::string_view text);

    Game::UnlockContent UnlockContent{};
    /// The kungfu slot; 0 for the others.
    int Count = 0;
};

/// One stage of one quality. Both ends of its range of levels are included.
struct CharacterStageInfoItem {
    CharacterStageInfoItem(const TDCharacterStageConfig& row, Game::CharacterQuality quality);

    bool IsHaveUnlockContentInfo(UnlockContent content, int count) const {
        return UnlockContentInfo.UnlockContent == content && UnlockContentInfo.Count == count;
    }

    int Stage;
    Game::CharacterQuality CharacterQuality;
    int FromLevel, ToLevel;
    float BaseAtk;
    int GrowAtk;
    UnlockContentConfigInfo UnlockContentInfo;
    int StartExp, GrowExp;
};

/// The stages of one quality, in the order of the file.
class CharacterStageInfo {
public:
    /// The first row of a stage wins.
    void AddCharacterStageInfo(const TDCharacterStageConfig& row, CharacterQuality quality);
    const CharacterStageInfoItem* GetCharacterStageInfoItem(int stage) const {
        return m_CharacterStageInfoItems.Find(stage);
    }
    /// The first stage that holds the level.
    const CharacterStageInfoItem* GetUnlockContent(int level) const;
    const OrderedMap<int, CharacterStageInfoItem>& GetCharacterStageInfoItems() const {
        return m_CharacterStageInfoItems;
    }

private:
    OrderedMap<int, CharacterStageInfoItem> m_CharacterStageInfoItems;
};

/// What the table lacks is answered with -1 or null.
class TDCharacterStageConfigTable
    : public Table<TDCharacterStageConfigTable, TDCharacterStageConfig, "CharacterStageConfig"> {
public:
    static const CharacterStageInfoItem* GetStageInfo(CharacterQuality quality, int stage);
    /// The stage that holds the level.
    static const CharacterStageInfoItem* GetUnlockContent(CharacterQuality quality, int level);
    static int GetStage(CharacterQuality quality, int level);
    static float GetAtk(CharacterQuality quality, int stage, int level);
    /// The experience that takes a disciple past `level`.
    static int GetExpLevelUpNeed(CharacterQuality quality, int stage, int level);
    static const UnlockContentConfigInfo* GetUnlockForStage(CharacterQuality quality, int stage);
    /// The level at which a slot opens for a Good disciple, which the panels show for all.
    static int GetUnlockConfigInfo(UnlockContent unlockContent, int index);

private:
    friend Table;
    static void CompleteRowAdd(const Row& row);
    static inline TableIndex<OrderedMap<CharacterQuality, CharacterStageInfo>> stageInfoDic;
};

} // namespace Moxhaven::Game
