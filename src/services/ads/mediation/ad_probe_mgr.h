#pragma once

#include "framework/runtime/core/singleton.h"
#include "services/platform/bridges/probe_manager.h"

#include <optional>

namespace Brask {

/// Starts the publisher's ad probe. The game itself has no use for what the probe sees.
class AdProbeMgr : public TSingleton<AdProbeMgr> {
public:
    void Init() {
        Advertisers::ProbeManager& probe = m_ProbeMgr.emplace();
        probe->init();
        probe->registerTrackListener(m_Listener);
    }

private:
    Advertisers::TrackListener m_Listener;
    std::optional<Advertisers::ProbeManager> m_ProbeMgr;
};

} // namespace Brask
