// Materials, dishes and medicines. An unknown id is answered with null, 0 or the empty text, and no log.
#pragma once

#include "base/ordered_map.h"
#include "framework/data/tables/table.h"
#include "game/model/cost_item.h"

namespace Moxhaven::Game {

/// The ingredients of each thing that can be made, by its id.
using Recipes = TableIndex<OrderedMap<int, std::vector<CostItem>>>;

struct TDItemConfig {
    int id = 0;
    std::string name, iconName, desc;
    int price = 0;
    FIELDS(id, name, iconName, desc, price)
};

struct PropConfigInfo {
    int id;
    std::string name, desc;
    int price;
    std::string iconName;
};

class TDItemConfigTable : public Table<TDItemConfigTable, TDItemConfig, "ItemConfig"> {
public:
    static const PropConfigInfo* GetPropConfigInfo(int id) { return propConfigInfoDic.Find(id); }
    static std::string GetIconName(int id);

private:
    friend Table;
    static void CompleteRowAdd(const Row& row);
    static inline TableIndex<OrderedMap<int, PropConfigInfo>> propConfigInfoDic;
};

struct TDFoodConfig {
    int id = 0;
    std::string name, spriteName, desc, makeRes;
    /// The name of a `FoodBuffType`.
    std::string buffType;
    /// In percent.
    int buffRate = 0;
    /// In minutes, without and with an advert.
    int buffTime = 0, buffTimeAD = 0;
    FIELDS(id, name, spriteName, desc, makeRes, buffType, buffRate, buffTime, buffTimeAD)
};

class TDFoodConfigTable : public Table<TDFoodConfigTable, TDFoodConfig, "FoodConfig"> {
public:
    static inline Recipes MakeNeedItemIDsDic;

private:
    friend Table;
    static void CompleteRowAdd(const Row& row);
};

struct TDHerbConfig {
    int id = 0;
    std::string name;
    int useLevelRequire = 0;
    std::string desc, makeRes;
    int makeTime = 0;
    std::string effectDesc;
    float effectParam = 0;
    int price = 0;
    std::string icon;
    FIELDS(id, name, useLevelRequire, desc, makeRes, makeTime, effectDesc, effectParam, price, icon)
};

struct HerbConfig {
    int ID;
    std::string Name, Desc;
    int Price;
    std::string Icon;
    /// In minutes.
    int MakeTime;
    /// The fraction by which it changes attack or hit points.
    float EffectParam;
    /// The lobby level from which it may be taken into battle.
    int UseLevelRequire;
};

class TDHerbConfigTable : public Table<TDHerbConfigTable, TDHerbConfig, "HerbConfig"> {
public:
    static const HerbConfig* GetHerbById(int id) { return HerbDic.Find(id); }
    static std::string GetHerbNameById(int id) { return HerbDic.ValueOr(id).Name; }
    static std::string GetHerbIconNameById(int id) { return HerbDic.ValueOr(id).Icon; }
    static float GetEffectParam(int id) { return HerbDic.ValueOr(id).EffectParam; }
    static int GetUnlockLobbyLevel(int id) { return HerbDic.ValueOr(id).UseLevelRequire; }

    static inline TableIndex<OrderedMap<int, HerbConfig>> HerbDic;
    static inline Recipes MakeNeedItemIDsDic;

private:
    friend Table;
    static void CompleteRowAdd(const Row& row);
};

} // namespace Moxhaven::Game
