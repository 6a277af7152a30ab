/*
 * Turns one reward text into a kind, an id and a count, rolling a ranged count while it parses, so
 * the same text can give different counts.
 */
#include "game/model/reward_entry.h"

#include "base/numbers.h"
#include "base/random.h"
#include "base/text.h"

namespace Moxhaven::Game {

namespace {

int GetRewardCount(std::string_view field) {
    const std::vector<std::string> ends = Split(field, '_');
    const int least = ParseInt(ends[0]);
    if (ends.size() == 1) return least;
    const int most = ParseInt(ends[1]);
    // `Random::Range` leaves out its upper end, hence the one more: "2_5" draws from 2 up to but
    // without 6. Adding 1.0 instead of 1 keeps the largest int from overflowing.
    return most <= least ? least : Random::Range(least, TruncateToInt(most + 1.0));
}

} // namespace

std::optional<RewardEntry> RewardEntry::Parse(std::string_view text) {
    const std::vector<std::string> fields = Split(text, '|');
    const std::optional<RewardItemType> type = TryParseEnum<RewardItemType>(fields[0]);
    if (!type || !IsEnumMember(*type)) return std::nullopt;

    // Makes a short text a `ParseError` instead of an index past the end: "Item|1001" fails at
    // field 2.
    const auto field = [&](size_t index) -> const std::string& {
        if (index >= fields.size()) throw ParseError(text, "a whole reward");
        return fields[index];
    };
    switch (*type) {
    case RewardItemType::Food:
    case RewardItemType::Coin: return RewardEntry{*type, 0, ParseInt(field(1))};
    case RewardItemType::Exp_Role:
    case RewardItemType::Exp_Kongfu: return RewardEntry{*type, 0, GetRewardCount(field(1))};
    default: return RewardEntry{*type, ParseInt(field(1)), GetRewardCount(field(2))};
    }
}

} // namespace Moxhaven::Game
