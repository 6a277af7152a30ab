#pragma once

#include "framework/runtime/core/singleton.h"
#include "game/model/mgr.h"

namespace Moxhaven::Game {

/// Counts the preloaders that must finish before the logo may go.
class AssetPreloaderMgr : public TSingleton<AssetPreloaderMgr> {
public:
    void Init();
    /// Starts it, unless it was added before.
    void AddAssetPreloader(IAssetPreloader* p);
    void OnLoadDone() { ++m_LoadDoneCount; }
    bool IsPreloaderDone() const { return m_LoadDoneCount >= std::ssize(m_AssetPreloaderList); }

private:
    std::vector<const IAssetPreloader*> m_AssetPreloaderList;
    int m_LoadDoneCount = 0;
};

} // namespace Moxhaven::Game
