#pragma once

#include "game/model/game_namespace.h"

// What the gameplay loop asks of the things that it drives.

namespace Moxhaven::Game {

class IMgr {
public:
    virtual ~IMgr() = default;
    virtual void OnInit() {}
    virtual void OnUpdate() {}
    virtual void OnDestroyed() {}
};

/// Loads something behind the logo, and then calls `AssetPreloaderMgr::OnLoadDone` once.
class IAssetPreloader {
public:
    virtual ~IAssetPreloader() = default;
    virtual void StartPreload() = 0;
};

} // namespace Moxhaven::Game
