#pragma once

// SDKs call back on threads of their own. Whatever touches the game comes through here first.

#include "services/platform/bridges/bridge_event.h"

namespace Brask {

/// Runs `action` at once on the main thread; from any other, as the next frame begins.
void RunOnMainThread(Action action);

/// `callback` in a form that any thread may call. Its arguments are copied.
template <class... A>
auto ForMainThread(Delegate<void(A...)> callback) {
    return [callback](A... args) {
        RunOnMainThread([callback, ... copies = std::decay_t<A>(args)] { callback(copies...); });
    };
}

template <class... A>
void ListenOnMainThread(BridgeEvent<A...>& event, typename BridgeEvent<A...>::Handler handler) {
    event.Add(ForMainThread(std::move(handler)));
}

} // namespace Brask
