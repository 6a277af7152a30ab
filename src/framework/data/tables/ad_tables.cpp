/*
 * Completes ad rows after they are read and picks them out by interface or platform. Parsed rows
 * and units handed in by code both pass through Reset.
 */
#include "framework/data/tables/ad_tables.h"

#include "base/text.h"
#include "framework/runtime/text/helper_parse.h"

namespace Brask {

void TDAdConfig::Reset() {
    // "2001_5_9" becomes DateTime(2001, 5, 9). With fewer than three parts the date stays unset,
    // so isBirthDayConfiged answers false.
    if (const std::vector<std::string> parts = Split(birthday, '_'); parts.size() >= 3)
        m_BirthdayTime =
            DateTime(Helper::String2Int(parts[0]), Helper::String2Int(parts[1]), Helper::String2Int(parts[2]));
    adPlatform = ToLower(adPlatform);
}

std::vector<const TDAdConfig*> TDAdConfigTable::GetAdDataByInterface(std::string_view interfaceName) {
    return Where(&TDAdConfig::adInterface, interfaceName);
}

std::vector<const TDAdConfig*> TDAdConfigTable::GetAdDataByPlatform(std::string_view platform) {
    std::vector<const TDAdConfig*> rows = dataList();
    std::erase_if(rows,
                  [&](const TDAdConfig* row) { return !EqualsIgnoreCase(Trim(row->adPlatform), Trim(platform)); });
    return rows;
}

void TDAdConfigTable::RefreshDataList(const std::vector<TDAdConfig>& units) {
    // Of units that share an id, OnAddRow lists only the first and logs the others.
    Store().Refill([&] {
        for (const TDAdConfig& unit : units) OnAddRow(unit).Reset();
    });
}

} // namespace Brask
