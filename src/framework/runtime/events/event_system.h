#pragma once

#include "base/args.h"
#include "framework/runtime/core/enum_key.h"
#include "framework/runtime/pools/object_pool.h"

#include <unordered_map>

namespace Brask {

using OnEvent = Delegate<void(int key, const Args& param)>;

/// A publish and subscribe bus: `S()` is the global one, and private ones come from the object pool. Main thread only.
///
/// Listeners run at once, in the order of registration. One that is removed during a dispatch is not called, one that
/// is added runs in it, and an exception ends it.
class EventSystem : public TSingleton<EventSystem>, public ICacheAble {
public:
    /// False, with a warning, when an equal listener is there already.
    bool Register(EnumKey key, OnEvent fun);
    void UnRegister(EnumKey key, const OnEvent& fun);

    /// False when nobody ever registered for the key.
    bool Send(EnumKey key, const Args& param);
    bool Send(EnumKey key, const auto&... values) { return Send(key, Args{Arg(values)...}); }

    void OnCacheReset() override;

private:
    class ListenerWrap;

    std::unordered_map<int, std::shared_ptr<ListenerWrap>> m_AllListenerMap;
};

} // namespace Brask
