#pragma once

#include "base/delegate.h"

#include <exception>
#include <string_view>

/// Where every log line ends up. Safe on any thread.
namespace Console {

enum class Severity { Info, Warning, Error, Exception };

using Listener = Delegate<void(Severity, std::string_view)>;

void Write(Severity severity, std::string_view line);
inline void Info(std::string_view line) {
    Write(Severity::Info, line);
}
inline void Warning(std::string_view line) {
    Write(Severity::Warning, line);
}
inline void Error(std::string_view line) {
    Write(Severity::Error, line);
}
/// Reports an exception that was caught so that the game can go on.
void Exception(const std::exception& exception);

/// Whether lines also go to standard error. They do not until this is called.
void SetEcho(bool echo);
/// A listener hears each line on the thread that wrote it, one line at a time.
void AddListener(Listener listener);
void RemoveListener(const Listener& listener);

} // namespace Console

/// Runs `step`; an exception is reported to the console and goes no further. False when there was one.
template <class Step>
bool Guarded(Step&& step) {
    try {
        step();
        return true;
    } catch (const std::exception& exception) {
        Console::Exception(exception);
        return false;
    }
}
