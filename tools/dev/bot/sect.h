// What the bot reads of the game, and what it makes of it. Nothing here changes anything.
#pragma once

#include "game/disciples/record/character_item.h"
#include "game/facilities/inventory/inventory_mgr.h"
#include "game/model/facility_types.h"
#include "game/shell/save/player_data.h"
#include "game/tables/chapter_tables.h"
#include "game/tables/facility_level_info.h"

namespace Bot {

using namespace Moxhaven::Game;

constexpr int kTeamSize = 5;

const PlayerData& Player();
const InventoryMgr& Stock();
int LobbyLevel();
/// 0 while it is not built.
int LevelOf(FacilityType type);
/// Every facility that has levels.
std::vector<FacilityType> Facilities();
/// Null at the top, and while the facility or the lobby's level does not allow it.
const FacilityLevelInfo* NextStep(FacilityType type);

/// The most promising first: by quality, and then by force.
std::vector<CharacterItemPtr> Disciples();
/// The first five of them, who get the best of everything.
std::vector<CharacterItemPtr> Team();
bool IsInTeam(const CharacterItem& disciple);
bool IsAnyoneFree();
/// Of the strongest so many together.
double BestForce(int fighters);

int LevelsPassed();
/// Null once the last clan is beaten.
const LevelConfigInfo* NextChallenge();

} // namespace Bot
