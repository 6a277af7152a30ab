/*
 * Sends each log line to standard error, when echo is on, and then to the listeners. One mutex
 * guards the echo flag and the listener list, and stays locked while listeners run, so a slow
 * listener holds up other threads that log.
 */
#include "base/console.h"

#include "base/type_name.h"

#include <array>
#include <cstdio>
#include <mutex>

#include <fmt/core.h>

namespace Console {
namespace {

// The mutex is recursive so that a listener may itself write a line or change the listeners
// without deadlocking on its own thread.
struct State {
    std::recursive_mutex mutex;
    Signal<Severity, std::string_view> listeners;
    bool echo = false;
};

/// Never destroyed: the destructors of statics may still log.
State& state() {
    static State& instance = *new State;
    return instance;
}

} // namespace

void Write(Severity severity, std::string_view line) {
    // Indexed by Severity, so the order must match the enum.
    constexpr std::array kPrefixes{"", "warning: ", "error: ", "exception: "};
    const std::scoped_lock lock(state().mutex);
    if (state().echo) std::fputs(fmt::format("{}{}\n", kPrefixes[static_cast<int>(severity)], line).c_str(), stderr);
    state().listeners(severity, line);
}

void Exception(const std::exception& exception) {
    // typeid on the reference gives the thrown class, not std::exception.
    Write(Severity::Exception, TypeName(typeid(exception)) + ": " + exception.what());
}

void SetEcho(bool echo) {
    const std::scoped_lock lock(state().mutex);
    state().echo = echo;
}

void AddListener(Listener listener) {
    const std::scoped_lock lock(state().mutex);
    state().listeners.Add(std::move(listener));
}

void RemoveListener(const Listener& listener) {
    const std::scoped_lock lock(state().mutex);
    state().listeners.Remove(listener);
}

} // namespace Console
