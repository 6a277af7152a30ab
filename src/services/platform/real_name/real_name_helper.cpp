/*
 * Judges an ID number by its own characters, derives an age band from it, and looks dates up in
 * built-in holiday lists. Validation goes from the length to the digits, the region and the birth
 * date, and for 18 characters on to the check character. The age band uses the same birth date
 * parser together with the current clock, so one number can give a different band later. Nothing
 * is stored here; keeping the band is left to the caller.
 */
#include "services/platform/real_name/real_name_helper.h"

#include "base/numbers.h"
#include "base/text.h"
#include "base/wall_clock.h"
#include "services/platform/analytics/data_analysis_mgr.h"

namespace Brask::RealNameHelper {
namespace {

// The codes are parted by a letter, so two digits can match a whole code but not the end of one
// and the start of the next.
constexpr std::string_view REGIONS =
    "11x22x35x44x53x12x23x36x45x54x13x31x37x46x61x14x32x41x50x62x15x33x42x51x63x21x34x43x52x64x65x71x81x82x91";

constexpr std::string_view HOLIDAY_DATE_2020 = "01-01 01-24 01-25 01-26 01-27 01-28 01-29 01-30 01-31 02-01 02-02 "
                                               "04-04 04-05 04-07 05-01 05-02 05-03 05-04 05-05 06-25 06-26 06-27 "
                                               "10-01 10-02 10-03 10-04 10-05 10-06 10-07 10-08";
constexpr std::string_view HOLIDAY_DATE_2021 = "01-01 02-11 02-12 02-13 02-14 02-15 02-16 02-17 04-03 04-04 04-05 "
                                               "05-01 05-02 05-03 06-12 06-13 06-14 09-19 09-20 09-21 "
                                               "10-01 10-02 10-03 10-04 10-05 10-06 10-07";
constexpr std::string_view FIXED_HOLIDAYS = "01-01 04-05 05-01 10-01 10-02 10-03 10-04 10-05 10-06 10-07";

bool IsDigits(std::string_view text) {
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::optional<DateTime> BirthDate(std::string_view idNumber) {
    if (idNumber.size() < 15) return std::nullopt;
    // The date starts at index 6 in both forms. With 15 characters it has six digits, so 900307
    // becomes 19900307. Longer input has the century, including the 17 digits that arrive without
    // their check character.
    const std::string date =
        idNumber.size() == 15 ? "19" + std::string(idNumber.substr(6, 6)) : std::string(idNumber.substr(6, 8));
    if (!IsDigits(date)) return std::nullopt;
    const int digits = ParseInt(date), year = digits / 10000, month = digits / 100 % 100, day = digits % 100;
    return DateTime::IsValid(year, month, day) ? std::optional(DateTime(year, month, day)) : std::nullopt;
}

bool HasRegionAndBirthDate(std::string_view digits) {
    return IsDigits(digits) && Contains(REGIONS, digits.substr(0, 2)) && BirthDate(digits);
}

/// As GB 11643-1999 has it.
std::string CheckCharacter(std::string_view digits) {
    constexpr int WEIGHTS[] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    int sum = 0;
    // Reads the first 17 characters, which must be digits, so the full number may be passed. A
    // remainder of 0 picks '1', and 2 picks 'x'.
    for (size_t i = 0; i < std::size(WEIGHTS); ++i) sum += (digits[i] - '0') * WEIGHTS[i];
    return {"10x98765432"[sum % 11]};
}

std::pair<RealNameAgeType, const char*> BandAndLabel(const std::optional<DateTime>& birth) {
    using enum RealNameAgeType;
    const DateTime now = WallClock::Now();
    // A number without a readable birth date also falls into the youngest band.
    if (!birth || now.Year() - birth->Year() < 8) return {Age0to8, "0_8"};
    // Someone born in July 2010 is 15 throughout June 2026 and 16 from the first of July.
    const int age = now.Year() - birth->Year() - (now.Month() < birth->Month() ? 1 : 0);
    if (age < 16) return {Age8to16, "8_16"};
    if (age < 18) return {Age16to18, "16_18"};
    return {Over18, "18plus"};
}

} // namespace

bool ValidIDCard(std::string_view idNumber) {
    return ValidIDCard18(idNumber) || ValidIDCard15(idNumber);
}

bool ValidIDCard18(std::string_view idNumber) {
    // The order matters: CheckCharacter does arithmetic on the characters, so they must have been
    // found to be digits first.
    return idNumber.size() == 18 && HasRegionAndBirthDate(idNumber.substr(0, 17)) &&
           EqualsIgnoreCase(idNumber.substr(17), CheckCharacter(idNumber));
}

bool ValidIDCard15(std::string_view idNumber) {
    return idNumber.size() == 15 && HasRegionAndBirthDate(idNumber);
}

RealNameAgeType ValidAge18(std::string_view idNumber) {
    const auto [band, label] = BandAndLabel(BirthDate(idNumber));
    DataAnalysisMgr::S().CustomEvent("RealName_SuccessAges", label);
    return band;
}

bool IsHoliday(DateTime date) {
    const int year = date.Year();
    // 8 October is a holiday in 2020 but not in 2021. Other years have the fixed dates alone.
    return Contains(year == 2020   ? HOLIDAY_DATE_2020
                    : year == 2021 ? HOLIDAY_DATE_2021
                                   : FIXED_HOLIDAYS,
                    date.ToString("MM-dd"));
}

} // namespace Brask::RealNameHelper
