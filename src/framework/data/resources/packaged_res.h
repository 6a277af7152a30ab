// The kinds of resource that ship with the game, and so can be loaded at once.
#pragma once

#include "framework/data/resources/res_loader_strategy.h"

class AssetBundle;

namespace Brask {

/// What the kinds below have in common: each has its own pool and its own overloads in a strategy.
template <class Kind>
class BaseRes : public AbstractRes {
public:
    void Recycle2Cache() override { ToPool<Kind>(); }
    void AcceptLoaderStrategySync(IResLoader& loader, IResLoaderStrategy& strategy) override {
        strategy.OnSyncLoadFinish(loader, static_cast<Kind&>(*this));
    }
    void AcceptLoaderStrategyAsync(IResLoader& loader, IResLoaderStrategy& strategy) override {
        strategy.OnAsyncLoadFinish(loader, static_cast<Kind&>(*this));
    }
};

class AssetBundleRes : public BaseRes<AssetBundleRes> {
public:
    static std::shared_ptr<AssetBundleRes> Allocate(const std::string& name);
    /// How many bundles are loaded.
    static int activeCount() { return s_ActiveCount; }

    const std::shared_ptr<AssetBundle>& assetBundle() const { return m_Bundle; }

    bool LoadSync() override;
    std::vector<std::string> GetDependResList() const override { return m_DependResList; }
    bool UnloadImage(bool flag) override;

private:
    void OnReleaseRes() override;

    static inline int s_ActiveCount = 0;
    std::shared_ptr<AssetBundle> m_Bundle;
    bool m_UnloadFlag = true;
    std::vector<std::string> m_DependResList;
};

/// An asset in a bundle.
class AssetRes : public BaseRes<AssetRes> {
public:
    static std::shared_ptr<AssetRes> Allocate(const std::string& name);

    /// Empty when the configuration names none.
    const std::string& assetBundleName() const { return m_AssetBundleName; }

    bool LoadSync() override;
    std::vector<std::string> GetDependResList() const override;

protected:
    /// The loaded bundle; logs its absence.
    std::shared_ptr<AssetBundle> FindBundle() const;
    void CompleteRequest() override;

    std::string m_AssetBundleName;
};

/// A scene in a bundle. It is ready as soon as its bundle is; `SceneMgr` opens it.
class SceneRes : public AssetRes {
public:
    static std::shared_ptr<SceneRes> Allocate(const std::string& name);

    bool LoadSync() override;
    void LoadAsync() override { LoadSync(); }
    void Recycle2Cache() override { ToPool<SceneRes>(); }
};

/// A built-in asset.
class InternalRes : public BaseRes<InternalRes> {
public:
    static constexpr std::string_view PREFIX_KEY = "Resources/";
    static std::shared_ptr<InternalRes> Allocate(const std::string& name) { return FromPool<InternalRes>(name); }

    bool LoadSync() override;
};

} // namespace Brask
