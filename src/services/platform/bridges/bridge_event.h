#pragma once

#include "base/delegate.h"

#include <mutex>

namespace Brask {

/// A list of handlers that any thread may change or raise. A raise runs, on its own thread, those that were listed
/// when it began.
template <class... A>
class BridgeEvent {
public:
    using Handler = Delegate<void(A...)>;

    void Add(Handler handler) {
        const std::scoped_lock lock(m_Lock);
        m_Handlers.Add(std::move(handler));
    }
    void Remove(const Handler& handler) {
        const std::scoped_lock lock(m_Lock);
        m_Handlers.Remove(handler);
    }

    void operator()(A... args) const { Snapshot()(args...); }

private:
    Signal<A...> Snapshot() const {
        const std::scoped_lock lock(m_Lock);
        return m_Handlers;
    }

    mutable std::mutex m_Lock;
    Signal<A...> m_Handlers;
};

/// The record of an event that has nothing to tell.
struct EventArgs {};

/// An event whose handlers take the sender and a record.
template <class Record = EventArgs>
using SenderEvent = BridgeEvent<const Object*, const Record&>;

/// Raises `target` whenever `source` is raised, with `sender` as the sender, for as long as the sender lives.
template <class Record>
void Relay(SenderEvent<Record>& source, const Object* sender, const SenderEvent<Record>& target) {
    source.Add({sender, [sender, &target](const Object*, const Record& record) { target(sender, record); }});
}

} // namespace Brask
