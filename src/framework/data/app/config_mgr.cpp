/*
 * Answers questions about the installation from the stored preferences and the remote
 * configuration table.
 */
#include "framework/data/app/config_mgr.h"

#include "base/numbers.h"
#include "base/text.h"
#include "engine/host/preferences.h"
#include "framework/data/tables/remote_config_table.h"
#include "framework/runtime/timing/time_stamps.h"

namespace Brask {

void ConfigMgr::OnSingletonInit() {
    // Only a run that finds no stored time writes one, so later runs read back the first.
    if (Preferences::GetString(STARTTIMEKEY).empty())
        Preferences::SetString(STARTTIMEKEY, std::to_string(Helper::GetCurrentTimeSecond()));
    m_FirstOpenTimeTicks = ParseLong(Preferences::GetString(STARTTIMEKEY));
}

bool ConfigMgr::isBigBoomOpen() const {
    return EqualsIgnoreCase(Trim(Preferences::GetString("AppsFlyerAttr")), "non-organic");
}

bool ConfigMgr::isAppOnline() const {
    // A missing row counts as online; a row counts only if it reads "online", whatever its case or
    // outer spaces.
    return !TDRemoteConfigTable::Find(APPSTATEKEY) ||
           EqualsIgnoreCase(Trim(TDRemoteConfigTable::QueryString(APPSTATEKEY)), "online");
}

} // namespace Brask
