// A reward as the tables write it. `RewardMgr` turns one into an object that can be shown and granted.
#pragma once

#include "base/enum_names.h"
#include "game/model/game_namespace.h"

#include <optional>
#include <string_view>

namespace Moxhaven::Game {

NAMED_ENUM(RewardItemType, Item, Armor, Arms, Kongfu, Medicine, Food, Coin, Exp_Role, Exp_Kongfu)

struct RewardEntry {
    RewardItemType type = RewardItemType::Item;
    /// The item, equipment, kungfu, herb or disciple; 0 when the text names none.
    int id = 0;
    int count = 0;

    /// Reads "Item|1001|2_5", "Coin|100" or "Exp_Role|50", and ignores further fields. A range includes both ends and
    /// is drawn at once. Nothing for an unknown kind; throws for a missing or malformed number.
    static std::optional<RewardEntry> Parse(std::string_view text);

    bool IsExperience() const { return type == RewardItemType::Exp_Role || type == RewardItemType::Exp_Kongfu; }
    bool operator==(const RewardEntry&) const = default;
};

} // namespace Moxhaven::Game
