/*
 * Files each row by its id and finds a function's lobby level by scanning the entries.
 */
#include "game/tables/system_config_table.h"

#include "game/model/enum_util.h"

namespace Moxhaven::Game {

int TDSystemConfigTable::GetLobbyLevelRequired(GameFunctionSystem system) {
    // The index is keyed by row id, not by function, so the first entry with a matching function
    // decides.
    for (const auto& [id, entry] : m_SystemConfigTableDic)
        if (entry.System == system) return entry.LobbyLevelRequired;
    return -1;
}

void TDSystemConfigTable::CompleteRowAdd(const Row& row) {
    const auto system = EnumUtil::ConvertStringToEnum<GameFunctionSystem>(row.system);
    m_SystemConfigTableDic.Add(row.id, {row.id, system, row.syeName, row.lobbyLevelRequired});
}

} // namespace Moxhaven::Game
