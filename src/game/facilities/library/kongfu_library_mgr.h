#pragma once

#include "engine/scene/component.h"
#include "game/model/kungfu_types.h"
#include "game/model/mgr.h"

namespace Moxhaven::Game {

class ClanData;

/// The kinds of kungfu that the sect has unlocked, as the save lists them.
class KongfuLibraryMgr : public Component, public IMgr {
    COMPONENT(KongfuLibraryMgr, Component)

public:
    void OnInit() override;
    const std::vector<KungfuType>& GetAllUnlockedKongfuList() const;
    void UnlockKongfu(KungfuType type);

private:
    ClanData* m_Clan = nullptr;
};

} // namespace Moxhaven::Game
