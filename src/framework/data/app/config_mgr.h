// Facts about this installation: when it was first opened, where it came from, and whether the game is released.
#pragma once

#include "framework/runtime/core/singleton.h"

#include <cstdint>

namespace Brask {

class ConfigMgr : public TSingleton<ConfigMgr> {
public:
    static constexpr const char* STARTTIMEKEY = "key_firstopen_second";
    static constexpr const char* APPSTATEKEY = "key_app_state";

    void OnSingletonInit() override;

    /// In seconds of UTC since the year 1.
    int64_t firstOpenTime() const { return m_FirstOpenTimeTicks; }
    /// Whether the player came by way of an advertisement.
    bool isBigBoomOpen() const;
    bool GetBigBoomStateByTime(int64_t /*ticks*/) const { return true; }
    /// True unless the remote configuration says otherwise.
    bool isAppOnline() const;

private:
    int64_t m_FirstOpenTimeTicks = 0;
};

} // namespace Brask
