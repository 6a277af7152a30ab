// What the sect builds and gathers. The values are saved, and are the ids of the facility tables.
#pragma once

#include "base/enum_names.h"
#include "game/model/game_namespace.h"

namespace Moxhaven::Game {

NAMED_ENUM(FacilityType, None, Lobby, LivableRoomEast1, LivableRoomEast2, LivableRoomEast3, LivableRoomEast4,
           LivableRoomWest1, LivableRoomWest2, LivableRoomWest3, LivableRoomWest4, Warehouse, PracticeFieldEast,
           PracticeFieldWest, KongfuLibrary, Kitchen, ForgeHouse, Baicaohu, PatrolRoom, BulletinBoard, TotalCount)

NAMED_ENUM(FacilityState, Locked = 1, ReadyToUnlock, Unlocked)

/// A seat of a practice field, the library or the patrol room.
NAMED_ENUM(SlotState, None, Free, NotUnlocked, CopyScriptures, Patrol, Practice)

/// The kinds of raw-material node.
NAMED_ENUM(CollectedObjType, None, Fish, Chicken, Bear, Boar, Snake, Deer, WuWood, SilverWood, QingRock, CloudRock,
           Vine, Iron, Ganoderma, Well, Wolf)

/// What a dish raises: disciples' experience, kungfu experience (despite the name), or coins.
NAMED_ENUM(FoodBuffType, Food_AddExp, Food_AddRoleExp, Food_AddCoin)

/// The functions of the game that open with the lobby's level.
NAMED_ENUM(GameFunctionSystem, SysStudent, SysInform, SysSignin, SysWork, SysCollect, SysChallenge, SysTower,
           SysHeroTrial, SysMonster)

} // namespace Moxhaven::Game
