/*
 * Checks each message against one global level and passes it on to Console. A higher level lets
 * more through: at Warning, w and e write and i stays silent, while None silences them all.
 */
#include "framework/runtime/core/log.h"

#include "base/console.h"

#include <atomic>

namespace Brask::Log {
namespace {

// Atomic, because one thread may set it while others log.
std::atomic<LogLevel> m_LogLevel = LogLevel::Normal;

} // namespace

void SetLevel(LogLevel level) {
    m_LogLevel = level;
}
LogLevel Level() {
    return m_LogLevel;
}

void i(std::string_view msg) {
    if (Level() >= LogLevel::Normal) Console::Info(msg);
}

void w(std::string_view msg) {
    if (Level() >= LogLevel::Warning) Console::Warning(msg);
}

void e(std::string_view msg) {
    if (Level() >= LogLevel::Error) Console::Error(msg);
}

void e(const std::exception& exception) {
    if (Level() >= LogLevel::Exception) Console::Exception(exception);
}

} // namespace Brask::Log
