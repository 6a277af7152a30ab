// The kungfu: their strength by level, their share of experience, and how their attacks are staged.
#pragma once

#include "base/ordered_map.h"
#include "framework/data/tables/table.h"
#include "game/model/kungfu_types.h"

namespace Moxhaven::Game {

struct TDKongfuConfig {
    int id = 0;
    std::string kongfuName, quality, desc, atkRate, upgradeExp, animationName;
    int price = 0;
    std::string iconName;
    FIELDS(id, kongfuName, quality, desc, atkRate, upgradeExp, animationName, price, iconName)
};

struct KungfuConfigInfo {
    explicit KungfuConfigInfo(const TDKongfuConfig& row);

    /// The factor on a disciple's force; 0 for a level without one.
    float GetAddition(int level) const { return AdditionRatioDic.ValueOr(level); }
    /// The experience to exceed in order to leave the level; 0 at the last.
    int GetKungfuUpgradeInfo(int level) const { return UpgradeExperienceDic.ValueOr(level); }

    Game::KungfuType KungfuType;
    std::string Name, IconName, Desc, AnimName;
    int Price;
    Game::KungfuQuality KungfuQuality;
    OrderedMap<int, float> AdditionRatioDic;
    OrderedMap<int, int> UpgradeExperienceDic;
};

class TDKongfuConfigTable : public Table<TDKongfuConfigTable, TDKongfuConfig, "KongfuConfig"> {
public:
    /// Null, and an error in the log, for an unknown kungfu.
    static const KungfuConfigInfo* GetKungfuConfigInfo(KungfuType type);
    static std::string GetIconName(KungfuType type);
    static float GetAddition(KungfuType type, int level);
    static int GetKungfuUpgradeInfo(KungfuType type, int level);

private:
    friend Table;
    static void CompleteRowAdd(const Row& row);
    static inline TableIndex<OrderedMap<KungfuType, KungfuConfigInfo>> m_KungfuConfigDic;
};

struct TDKongfuStageConfig {
    int level = 0, weight = 0;
    FIELDS(level, weight)
};

/// The share that a learned kungfu of one level takes of a disciple's kungfu experience.
struct KungfuWeightConfig {
    int Level, Weight;
};

class TDKongfuStageConfigTable : public Table<TDKongfuStageConfigTable, TDKongfuStageConfig, "KongfuStageConfig"> {
public:
    static const KungfuWeightConfig* GetKungfuweight(int level) { return KungfuWeight.Find(level); }

private:
    friend Table;
    static void CompleteRowAdd(const Row& row);
    static inline TableIndex<OrderedMap<int, KungfuWeightConfig>> KungfuWeight;
};

struct TDKongfuAnimationConfig {
    int id = 0;
    std::string animationName, atkRange, atkDelay, footSE, castSE, hitSE, attackSound;
    FIELDS(id, animationName, atkRange, atkDelay, footSE, castSE, hitSE, attackSound)
};

/// Data alone, as it is built on the loader's thread: the battle loads and plays the effects that it names.
struct KongfuAnimConfig {
    explicit KongfuAnimConfig(const TDKongfuAnimationConfig& row);

    int id;
    std::string animName;
    /// The distance at which the attacker stands, then the distance after each hit.
    std::vector<float> atkRangeList;
    /// Seconds from the start of the attack to each hit effect.
    std::vector<float> atkEffectDelayList;
    /// Two names are one for each facing.
    std::vector<std::string> castSEList, hitSEList;
    std::string footSE;
    /// Sounds to pick from, between bars.
    std::string soundName;
};

class TDKongfuAnimationConfigTable
    : public Table<TDKongfuAnimationConfigTable, TDKongfuAnimationConfig, "KongfuAnimationConfig"> {
public:
    /// The name may be in any letter case, but only rows written in lower case are found.
    static const KongfuAnimConfig* GetAnimConfig(std::string_view name);
    static const KongfuAnimConfig* GetAnimConfig(int id);

private:
    friend Table;
    static constexpr std::array kNeededColumns{"AnimationName", "AtkRange"};
    /// A repeated name ends the parse.
    static void CompleteRowAdd(const Row& row) { kongfuAnimConfigDic.Add(row.animationName, KongfuAnimConfig(row)); }
    static inline TableIndex<OrderedMap<std::string, KongfuAnimConfig>> kongfuAnimConfigDic;
};

} // namespace Moxhaven::Game
