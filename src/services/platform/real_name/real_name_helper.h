#pragma once

// Checks a national ID number on the device, reads an age band from it, and knows the public holidays.

#include "base/date_time.h"
#include "base/enum_names.h"

namespace Brask::RealNameHelper {

NAMED_ENUM(RealNameAgeType, None = -1, Over18, Age8to16, Age0to8, Age16to18)

// Preferences. Of the player's identity only the age band is kept.
inline constexpr const char* REALNAME_STATE_KEY = "real_name_sys_record";
inline constexpr const char* REALNAME_LIMIT_PLAY_TIME = "real_name_sys_limit_play_time";
inline constexpr const char* REALNAME_GUEST_PLAY_TIME = "real_name_sys_guest_play_time";
inline constexpr const char* REALNAME_DAILY_KEY = "real_name_sys_new_day_key";

inline constexpr const char* REALNAME_NEEDS = "请填写身份信息";
inline constexpr const char* REALNAME_ID_ERROR = "身份信息格式不正确,请检查重试";

bool ValidIDCard(std::string_view idNumber);
bool ValidIDCard18(std::string_view idNumber);
/// The older form: no century, which is 19, and no check character.
bool ValidIDCard15(std::string_view idNumber);

/// The band of a number of either form, which is also reported to analytics. Days do not count, nor months at eight.
RealNameAgeType ValidAge18(std::string_view idNumber);

bool IsHoliday(DateTime date);

} // namespace Brask::RealNameHelper
