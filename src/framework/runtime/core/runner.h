#pragma once

// The framework's callback type, and a runner that keeps a callback's failure from unwinding any further.

#include "base/delegate.h"
#include "framework/runtime/core/log.h"

#include <functional>

namespace Brask {

template <class... Parameters>
using Run = Delegate<void(Parameters...)>;

/// Both forms tell whether the callback returned normally. An empty callback counts as one that throws.
namespace ERunner {

/// Hands the exception back, or null, and logs nothing.
template <class Callback, class... Arguments>
    requires std::invocable<Callback&, Arguments...>
bool Run(std::exception_ptr& except, Callback run, Arguments&&... arguments) {
    try {
        if constexpr (std::is_constructible_v<bool, Callback> && !std::is_empty_v<Callback>) {
            if (!run) throw std::bad_function_call();
        }
        std::invoke(run, std::forward<Arguments>(arguments)...);
        except = nullptr;
        return true;
    } catch (...) {
        except = std::current_exception();
        return false;
    }
}

void LogFailure(const std::exception_ptr& except);

/// Logs the exception.
template <class Callback, class... Arguments>
    requires std::invocable<Callback&, Arguments...>
bool Run(Callback run, Arguments&&... arguments) {
    std::exception_ptr except;
    if (Run(except, std::move(run), std::forward<Arguments>(arguments)...)) return true;
    LogFailure(except);
    return false;
}

} // namespace ERunner
} // namespace Brask
