/*
 * Builds the short texts that panels show: numbers with units, large amounts, grades, clan names
 * and challenge titles. Words come from the language table by key, and IsChinese decides where the
 * layout itself differs, as in indents, large units and the title's separator. The number helpers
 * funnel into WithUnit, which settles whether the unit follows the number or a pattern places
 * both. Nothing is kept between calls.
 */
#include "game/shell/text/common_ui_method.h"

#include "base/numbers.h"
#include "base/text.h"
#include "framework/data/language/i18_mgr.h"
#include "framework/data/language/language_table.h"
#include "framework/runtime/core/log.h"
#include "framework/runtime/timing/play_clock.h"
#include "game/model/define.h"
#include "game/tables/chapter_tables.h"

namespace Moxhaven::Game {
namespace {

/// A language that does not put the unit after the number has a pattern for it.
std::string WithUnit(const std::string& number, const std::string& unitKey) {
    // The pattern's key is the unit's key plus "_Pattern", so adding that entry to a language is
    // enough to change the word order, with no change in code.
    if (const auto pattern = TDLanguageTable::TryGet(unitKey + "_Pattern")) return FillPlaces(*pattern, Args{number});
    return number + TDLanguageTable::Get(unitKey);
}

/// English has no word for ten thousand.
std::string InThousands(int64_t n) {
    constexpr std::string_view kUnits = "KMBT";
    // Counting in tenths of a thousand keeps one decimal without floating point: 12345 gives 123,
    // shown as "12.3K".
    int64_t tenths = n / 100;
    std::size_t unit = 0;
    // Each round moves up one unit: 1234567 starts as 12345 tenths of K and becomes 12 tenths of
    // M, so "1.2M". The loop stops at T, and larger numbers simply get more digits before the
    // point.
    for (; std::abs(tenths) >= 10000 && unit + 1 < kUnits.size(); ++unit) tenths /= 1000;
    // Only the whole part carries the sign, hence the abs on the decimal: -12345 gives "-12.3K".
    // From 10000 up the whole part is at least 1, so the minus is not lost in a zero.
    return Concat(tenths / 10, ".", std::abs(tenths % 10), kUnits[unit]);
}

} // namespace

bool CommonUIMethod::IsChinese() {
    const SystemLanguage language = I18Mgr::S().language();
    return language == SystemLanguage::Chinese || language == SystemLanguage::ChineseSimplified ||
           language == SystemLanguage::ChineseTraditional;
}

std::string CommonUIMethod::GetStringForTableKey(std::string_view key) {
    return TDLanguageTable::Get(key);
}

std::string CommonUIMethod::GetStrForColor(std::string_view color, std::string_view key) {
    // A key missing from the table is shown as it stands, which is what lets callers pass a
    // finished text.
    return Concat("<color=", color, ">", TDLanguageTable::TryGet(key).value_or(std::string(key)), "</color>");
}

std::string CommonUIMethod::TextIndent() {
    // The colour's last two digits are an alpha of 0, so the dashes are invisible and only take up
    // width.
    return IsChinese() ? "<color=#FFFFFF00>----</color>" : "";
}

std::string CommonUIMethod::TextEmptyOne() {
    return IsChinese() ? "<color=#FFFFFF00>--</color>" : "";
}

std::string CommonUIMethod::GetItemNumber(int n) {
    return WithUnit(std::to_string(n), Define::FACILITY_WAREHOUSE_INDIVIDUAL);
}

std::string CommonUIMethod::GetItemClass(int n) {
    return WithUnit(std::to_string(n), Define::COMMON_UNIT_CLASS);
}

std::string CommonUIMethod::GetGrade(int n) {
    return WithUnit(std::to_string(n), Define::COMMON_UNIT_GRADE);
}

std::string CommonUIMethod::GetDay(int n) {
    return WithUnit(std::to_string(n), Define::COMMON_UNIT_DAY);
}

std::string CommonUIMethod::GetPeople(int n) {
    return WithUnit(std::to_string(n), Define::COMMON_UNIT_PEOPLE);
}

std::optional<std::string> CommonUIMethod::GetTextNumber(int n) {
    using namespace Define;
    // The index is the number itself, so the order of the keys matters.
    constexpr const char* kKeys[] = {COMMON_NUMBER_ZERO,  COMMON_NUMBER_ONE,  COMMON_NUMBER_TWO, COMMON_NUMBER_THREE,
                                     COMMON_NUMBER_FOUR,  COMMON_NUMBER_FIVE, COMMON_NUMBER_SIX, COMMON_NUMBER_SEVENT,
                                     COMMON_NUMBER_EIGHT, COMMON_NUMBER_NINE, COMMON_NUMBER_TEN};
    // Outside 0 to 10 there is no word; GetPart and GetClass then pass on an empty number.
    if (n < 0 || n >= std::ssize(kKeys)) return std::nullopt;
    return TDLanguageTable::Get(kKeys[n]);
}

std::string CommonUIMethod::GetPart(int n) {
    return WithUnit(GetTextNumber(n).value_or(""), Define::COMMON_UNIT_PAET);
}

std::string CommonUIMethod::GetClass(int n) {
    return WithUnit(GetTextNumber(n).value_or(""), Define::COMMON_UNIT_CLASS);
}

std::string CommonUIMethod::GetBonus(float f) {
    return FloatText(f * 100) + Define::PERCENT;
}

std::string CommonUIMethod::GetTenThousand(int64_t n) {
    if (n > -10000 && n < 10000) return std::to_string(n);
    if (!IsChinese()) return InThousands(n);
    // 123456 gives 12 whole ten-thousands and 3 as the thousands digit, so "12.3" and the unit.
    return Concat(n / 10000, ".", GetThousand(n), TDLanguageTable::Get(Define::COMMON_UNIT_TENTHOUSAND));
}

int CommonUIMethod::GetThousand(int64_t n) {
    // The remainder takes the sign of `n`, so abs is needed to get 2 rather than -2 from -12345.
    return static_cast<int>(std::abs(n / 1000 % 10));
}

std::string CommonUIMethod::GetUpgradeCondition(int level) {
    return TDLanguageTable::Get(Define::COMMON_UPGRADEINFODESC) + GetGrade(level);
}

std::string CommonUIMethod::GetStrQualityForChaQua(CharacterQuality quality) {
    switch (quality) {
    case CharacterQuality::Normal: return TDLanguageTable::Get(Define::DISCIPLE_QUALITY_NORMAL);
    case CharacterQuality::Good: return TDLanguageTable::Get(Define::DISCIPLE_NAME_GOOD);
    case CharacterQuality::Perfect: return TDLanguageTable::Get(Define::DISCIPLE_NAME_PREFECT);
    }
    return {};
}

std::string CommonUIMethod::SetClanPrefix(ClanType type) {
    return "ClanType_" + EnumName(type);
}

std::optional<std::string> CommonUIMethod::GetClanName(ClanType type) {
    // A range check, so it relies on the rival clans standing side by side in the enum, with
    // Gaibang first and Xiaoyao last.
    if (type < ClanType::Gaibang || type > ClanType::Xiaoyao) return std::nullopt;
    return TDLanguageTable::Get(SetClanPrefix(type));
}

std::string CommonUIMethod::GetChallengeTitle(const ChapterConfigInfo& chapterConfig, int level) {
    return Concat(TDLanguageTable::Get(Define::CHALLENGE_NAME), IsChinese() ? ":" : " ", chapterConfig.chapterId, "-",
                  GetChallengeSubTitle(std::to_string(level)));
}

std::string CommonUIMethod::GetChallengeSubTitle(const std::string& levelId) {
    // Drops the first digit and a zero after it: "305" gives "5", and "312" gives "12".
    if (levelId.size() == 3) return levelId.substr(levelId[1] == '0' ? 2 : 1);
    Log::w("挑战标题ID长度不对 = " + levelId);
    return Define::DEFAULT_NUMBER_ZERO;
}

int CommonUIMethod::GetDeltaTime(std::string_view time) {
    // Truncation drops the started hour, so 1 hour 59 minutes is 1; a moment less than an hour
    // ahead gives 0, and a later one a negative count.
    return TruncateToInt((PlayClock::Now() - DateTime::ParseOrMin(time)).TotalHours());
}

} // namespace Moxhaven::Game
