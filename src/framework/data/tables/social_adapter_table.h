// The social service's texts and the store's leaderboard ids.
#pragma once

#include "framework/data/tables/table.h"

namespace Brask {

struct TDSocialAdapter {
    std::string id, param1, param2;
    FIELDS(id, param1, param2)
};

struct TDSocialAdapterTable : Table<TDSocialAdapterTable, TDSocialAdapter, "social_adapter", std::string> {
    static constexpr MissLog kMissLog = MissLog::None;
};

} // namespace Brask
