#pragma once

// The one front for log lines: information, warnings and errors, filtered by a global level. Safe on any thread.

#include "base/enum_names.h"
#include "base/format.h"

#include <exception>
#include <string_view>

namespace Brask {

NAMED_ENUM(LogLevel, None, Exception, Error, Warning, Normal, Max)

/// "{0}" stands for the first argument. A message without arguments is written as it is, braces and all.
namespace Log {

void SetLevel(LogLevel level);
LogLevel Level();

void i(std::string_view msg);
void w(std::string_view msg);
void e(std::string_view msg);
void e(const std::exception& exception);

void i(std::string_view msg, const auto& first, const auto&... rest) {
    if (Level() >= LogLevel::Normal) i(Format(msg, first, rest...));
}
void w(std::string_view msg, const auto& first, const auto&... rest) {
    w(Format(msg, first, rest...));
}
void e(std::string_view msg, const auto& first, const auto&... rest) {
    e(Format(msg, first, rest...));
}

} // namespace Log
} // namespace Brask
