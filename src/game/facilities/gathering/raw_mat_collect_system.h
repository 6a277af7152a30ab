#pragma once

#include "engine/scene/component.h"
#include "game/model/facility_types.h"
#include "game/model/mgr.h"

#include <map>

namespace Moxhaven::Game {

class RawMatItem;

/// Knows the scene's raw-material nodes by their kind, and refreshes them every second.
class RawMatCollectSystem : public Component, public IMgr {
    COMPONENT(RawMatCollectSystem, Component)

public:
    void OnInit() override;
    void OnUpdate() override;

    /// Null for a kind without a node.
    Ref<RawMatItem> GetRawMatItem(CollectedObjType collectedObjType) const;

private:
    std::map<CollectedObjType, Ref<RawMatItem>> m_RawMatItemDic;
    float m_RefreshTime = 0;
};

} // namespace Moxhaven::Game
