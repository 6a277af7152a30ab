#pragma once

#include "game/model/battle_types.h"
#include "game/model/character_types.h"
#include "game/model/cost_item.h"
#include "game/model/game_namespace.h"

#include <algorithm>
#include <optional>

// The small rules that many panels share: the texts of numbers and units, prices, and what the player can afford.

class Image;
class Text;

namespace Brask {
class AbstractPage;
}

namespace Moxhaven::Game {
struct ChapterConfigInfo;
struct FacilityLevelInfo;
} // namespace Moxhaven::Game

namespace Moxhaven::Game::CommonUIMethod {

// Texts.
/// Otherwise the game is in English.
bool IsChinese();
std::string GetStringForTableKey(std::string_view key);
/// `key` may also be a finished text.
std::string GetStrForColor(std::string_view color, std::string_view key);
std::string TextIndent();
std::string TextEmptyOne();

// A number with its unit, in the order of the player's language.
std::string GetItemNumber(int n);
std::string GetItemClass(int n);
std::string GetGrade(int n);
std::string GetDay(int n);
std::string GetPeople(int n);
/// 0 to 10 in words.
std::optional<std::string> GetTextNumber(int n);
std::string GetPart(int n);
std::string GetClass(int n);
/// 1.1 is "110%".
std::string GetBonus(float f);
/// Plain up to 9999; above that, cut to one decimal of the language's large unit.
std::string GetTenThousand(int64_t n);
/// The digit of the thousands.
int GetThousand(int64_t n);

std::string GetUpgradeCondition(int level);
std::string GetStrQualityForChaQua(CharacterQuality quality);
std::string SetClanPrefix(ClanType type);
/// Only the eight rival clans have one.
std::optional<std::string> GetClanName(ClanType type);
std::string GetChallengeTitle(const ChapterConfigInfo& chapterConfig, int level);
/// The level's number within its chapter, from its id of three digits.
std::string GetChallengeSubTitle(const std::string& levelId);

/// Whole hours since that moment; a text that is no date is long ago.
int GetDeltaTime(std::string_view time);

// Prices.
inline int GetCurItem(int have, int need) {
    return std::min(have, need);
}
std::string GetIconName(int itemId);
/// As much of the price as the player has.
std::string GetCurCoin(const FacilityLevelInfo& info);
void CheckResFontColor(const CostItem& cost, Text& label);
void CheckCoinFontColor(const FacilityLevelInfo& info, Text& label);
/// Shows one or two materials and then the coins, as "have/need". Without materials all three rows are hidden.
/// A row is shown and hidden through the nearest node that holds both its image and its text.
void RefreshUpgradeResInfo(const std::vector<CostItem>& costItems, Text* res1Value, Image* res1Image, Text* res2Value,
                           Image* res2Image, Text* res3Value, Image* res3Image, const FacilityLevelInfo* info,
                           AbstractPage* panel);
/// Whether the lobby's level, the materials and the coins suffice; `floatMessage` tells the player what does not.
bool CheackIsBuild(const FacilityLevelInfo* info, const std::vector<CostItem>& costItems, bool floatMessage = true);
bool CheckPropIsEnough(const FacilityLevelInfo* info, const std::vector<CostItem>& costItems, bool floatMessage = true);

/// Whether anyone can be recruited now. The answer is also sent as `OnSendRecruitable`.
bool CheackRecruitmentOrder();

enum class SortType { AtkValue, Level };
enum class OrderType { FromBigToSmall, FromSmallToBig };

/// Sorts handles to disciples in place. Equals keep their order.
template <class Handle>
std::vector<Handle>& BubbleSortForType(std::vector<Handle>& items, SortType sortType, OrderType orderType) {
    const auto isLess = [sortType](const Handle& a, const Handle& b) {
        return sortType == SortType::AtkValue ? a->atkValue < b->atkValue : a->level < b->level;
    };
    std::ranges::stable_sort(items, [&](const Handle& a, const Handle& b) {
        return orderType == OrderType::FromBigToSmall ? isLess(b, a) : isLess(a, b);
    });
    return items;
}

} // namespace Moxhaven::Game::CommonUIMethod
