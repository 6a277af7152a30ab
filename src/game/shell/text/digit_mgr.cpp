/*
 * Turns counts and durations into short texts. A large number is split by the length of its
 * decimal text: GetShowDigitSum takes the leading digits and GetShowDigitSignByLength the matching
 * suffix, so the two formulas must change together. BigToShortString works apart from these, with
 * units of its own.
 */
#include "game/shell/text/digit_mgr.h"

#include "base/numbers.h"
#include "framework/runtime/core/log.h"
#include "game/model/string_helper.h"

namespace Moxhaven::Game {
namespace {

constexpr int kLongestPlain = 5;

std::string SuffixOf(int64_t digit) {
    return DigitMgr::GetShowDigitSignByLength(static_cast<int>(std::to_string(digit).size()));
}

} // namespace

int DigitMgr::GetShowDigitSum(int64_t digit) {
    const std::string text = std::to_string(digit);
    // Six digits keep 3, seven keep 4 and eight keep 5, so 1234567 becomes 1234; nine start again
    // at 3.
    return ParseInt(text.size() <= kLongestPlain ? text : text.substr(0, text.size() % 3 + 3));
}

std::string DigitMgr::GetShowDigitSignByLength(int digitLength) {
    // Lengths 6 to 8 give 0, which is K, and 9 to 11 give 1, which is M; the order of the enum
    // matters.
    return digitLength <= kLongestPlain ? "" : GetStrDigitSign(static_cast<DigitSign>(digitLength / 3 - 2));
}

std::string DigitMgr::GetShowDigitSumSign(int64_t digit) {
    return Concat(GetShowDigitSum(digit), SuffixOf(digit));
}

std::string DigitMgr::GetShowFormatDigitSumSign(int64_t digit) {
    if (digit < 0) Log::e("digit  ={0}", digit);
    return Format("{0:N0}{1}", GetShowDigitSum(digit), SuffixOf(digit));
}

std::string DigitMgr::GetStrDigitSign(DigitSign sign) {
    return IsEnumMember(sign) && sign != DigitSign::None ? EnumName(sign) : "";
}

DigitSign DigitMgr::GetStrDigitSignType(std::string_view strSign) {
    for (const DigitSign sign : EnumValues<DigitSign>()) {
        // An empty text matches None, whose sign is empty, and so is not logged as unknown.
        if (GetStrDigitSign(sign) == strSign) return sign;
    }
    Log::e("strSign = {0}", strSign);
    return DigitSign::None;
}

std::string DigitMgr::GetCountDownBySum(int sum) {
    return StringHelper::FormatTime(sum);
}

std::string DigitMgr::GetGameTimeByS(int64_t s) {
    // Hours do not wrap at a day: 90061 seconds give "25:01:01".
    return Format("{0:D2}:{1:D2}:{2:D2}", s / 3600, s / 60 % 60, s % 60);
}

std::string DigitMgr::GetInComeByFloatValue(float sum) {
    return Format("x {0:F1}", sum);
}

std::string BigIntToShortHelper::BigToShortString(const BigInteger& num) {
    constexpr std::pair<int64_t, const char*> kUnits[] = {{1'000'000'000, "B"}, {1'000'000, "M"}, {1000, "K"}};
    for (const auto& [index, sympol] : kUnits) {
        // The comparison is strict, so exactly 1000 stays "1000". 1250000 gives 1 and 250000 /
        // 100000 = 2, so "1.2M".
        if (num > index) return Concat(num / index, ".", num % index / (index / 10), sympol);
    }
    return num.ToString();
}

} // namespace Moxhaven::Game
