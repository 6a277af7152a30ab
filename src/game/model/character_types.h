// Disciples and their recruitment. The values are saved.
#pragma once

#include "base/enum_names.h"
#include "game/model/game_namespace.h"

namespace Moxhaven::Game {

NAMED_ENUM(CharacterQuality, Normal = 1, Good, Perfect)

/// The states before `Battle` count as free.
NAMED_ENUM(CharacterStateID, None, EnterClan, Wander, Battle, Practice, CollectRes, GoOutsideForTaskBattle, Reading,
           Working, Patrol)

/// What a disciple gains on entering a stage.
NAMED_ENUM(UnlockContent, None, LearnKongfu, EquipArmor, EquipWeapon)

NAMED_ENUM(RecruitType, GoldMedal, SilverMedal)

NAMED_ENUM(RecruitTimeType, Free, Advertisement)

/// How a recruit is paid for.
NAMED_ENUM(ClickType, None, Free, RecruitmentOrder, LookAdvertisement)

/// A cell of a chooser.
NAMED_ENUM(SelectedState, Selected, NotSelected)

} // namespace Moxhaven::Game
