#pragma once

#include "base/json/json.h"
#include "framework/runtime/events/event_system.h"

namespace Brask {

/// The A/B parameters that one distribution channel hands out through the statistics SDK.
class LibraABMgr : public TSingleton<LibraABMgr> {
public:
    void OnSingletonInit() override;

    bool RegisterABFetchCallback(OnEvent callback);
    void FetchABConfs(OnEvent callback);
    /// Sends `OnLibraABAllFetch` when there are parameters.
    void FetchABConfs();
    /// Also notes the answer in the preferences, once parameters have been fetched.
    std::string GetLibraConf(const std::string& key, const std::string& defaultValue) const;

private:
    std::optional<Json> m_ABJson;
};

} // namespace Brask
