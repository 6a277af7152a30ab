// The lobby level at which each function of the game opens.
#pragma once

#include "base/ordered_map.h"
#include "framework/data/tables/table.h"
#include "game/model/facility_types.h"

namespace Moxhaven::Game {

struct TDSystemConfig {
    int id = 0;
    std::string system, syeName;
    int lobbyLevelRequired = 0;
    std::string otherRequirement;
    FIELDS(id, system, syeName, lobbyLevelRequired, otherRequirement)
};

/// One function.
struct SystemConfigTable {
    int ID;
    GameFunctionSystem System;
    std::string SystemName;
    int LobbyLevelRequired;
};

class TDSystemConfigTable : public Table<TDSystemConfigTable, TDSystemConfig, "SystemConfig"> {
public:
    /// -1 for a function without a row.
    static int GetLobbyLevelRequired(GameFunctionSystem system);

private:
    friend Table;
    /// A repeated id ends the parse.
    static void CompleteRowAdd(const Row& row);
    static inline TableIndex<OrderedMap<int, SystemConfigTable>> m_SystemConfigTableDic;
};

} // namespace Moxhaven::Game
