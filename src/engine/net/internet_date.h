#pragma once

// UTC moments as the headers of mail and HTTP write them: "Thu, 01 Jan 2015 00:00:10 GMT".

#include "base/date_time.h"

namespace InternetDate {

std::string ToText(DateTime utc);
/// Throws `ParseError`.
DateTime Parse(const std::string& text);

} // namespace InternetDate
