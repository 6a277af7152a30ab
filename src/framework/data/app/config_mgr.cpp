#include "framework/data/app/config_mgr.h"

#include "base/numbers.h"
#include "base/text.h"
#include "base/wall_clock.h"
#include "engine/host/preferences.h"
#include "framework/data/tables/remote_config_table.h"

namespace Brask {

void ConfigMgr::OnSingletonInit() {
    if (Preferences::GetString(STARTTIMEKEY).empty())
        Preferences::SetString(STARTTIMEKEY, std::to_string(WallClock::UtcNow().ticks() / TimeSpan::kTicksPerSecond));
    m_FirstOpenTimeTicks = ParseLong(Preferences::GetString(STARTTIMEKEY));
}

bool ConfigMgr::isBigBoomOpen() const {
    return EqualsIgnoreCase(Trim(Preferences::GetString("AppsFlyerAttr")), "non-organic");
}

bool ConfigMgr::isAppOnline() const {
    return !TDRemoteConfigTable::Find(APPSTATEKEY) ||
           EqualsIgnoreCase(Trim(TDRemoteConfigTable::QueryString(APPSTATEKEY)), "online");
}

} // namespace Brask
