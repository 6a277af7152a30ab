/*
 * Writes dates with fixed English names, whatever the locale, and leaves reading them to curl.
 */
#include "engine/net/internet_date.h"

#include "base/format.h"
#include "base/text.h"

#include <curl/curl.h>

std::string InternetDate::ToText(DateTime utc) {
    constexpr std::string_view DAYS = "SunMonTueWedThuFriSat", MONTHS = "JanFebMarAprMayJunJulAugSepOctNovDec";
    // Names are three letters long: Thursday, day 4, starts at 12.
    return Format("{0}, {1:D2} {2} {3} GMT", DAYS.substr(3 * static_cast<size_t>(utc.DayOfWeek()), 3), utc.Day(),
                  MONTHS.substr(3 * static_cast<size_t>(utc.Month() - 1), 3), utc.ToString("yyyy HH:mm:ss"));
}

DateTime InternetDate::Parse(const std::string& text) {
    const time_t seconds = curl_getdate(text.c_str(), nullptr);
    // Curl returns -1 for text it cannot read; moments before 1970 are refused too.
    if (seconds < 0) throw ParseError(text, "a date");
    return DateTime::UnixEpoch().AddSeconds(static_cast<double>(seconds));
}
