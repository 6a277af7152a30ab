// A hook that hears of each resource that a loader finishes, by the resource's kind.
#pragma once

#include "framework/data/resources/abstract_res.h"

namespace Brask {

class AssetBundleRes;
class AssetRes;
class InternalRes;

class IResLoader {
public:
    /// Holds the name and what it depends on. It waits behind the others, or without `lastOrder` before them.
    virtual bool Add2Load(const std::string& name, const ResListener& listener = {}, bool lastOrder = true) = 0;
    virtual void ReleaseAllRes() = 0;
    /// Lets go of the bundles now, unloading them with (`flag`) or without their assets.
    virtual void UnloadImage(bool flag) = 0;

protected:
    ~IResLoader() = default;
};

/// Does nothing until overridden.
class IResLoaderStrategy {
public:
    virtual ~IResLoaderStrategy() = default;

    virtual void OnAllTaskFinish(IResLoader&) {}
    virtual void OnSyncLoadFinish(IResLoader&, IRes&) {}
    virtual void OnSyncLoadFinish(IResLoader&, AssetBundleRes&) {}
    virtual void OnSyncLoadFinish(IResLoader&, AssetRes&) {}
    virtual void OnSyncLoadFinish(IResLoader&, InternalRes&) {}
    virtual void OnAsyncLoadFinish(IResLoader&, IRes&) {}
    virtual void OnAsyncLoadFinish(IResLoader&, AssetBundleRes&) {}
    virtual void OnAsyncLoadFinish(IResLoader&, AssetRes&) {}
    virtual void OnAsyncLoadFinish(IResLoader&, InternalRes&) {}
};

class DefaultLoaderStrategy : public IResLoaderStrategy {};

/// Loads all that a bundle holds along with the bundle.
class UILoaderStrategy : public IResLoaderStrategy, public TSingleton<UILoaderStrategy> {
public:
    using IResLoaderStrategy::OnAsyncLoadFinish;
    using IResLoaderStrategy::OnSyncLoadFinish;
    void OnSyncLoadFinish(IResLoader& loader, AssetBundleRes& res) override;
    void OnAsyncLoadFinish(IResLoader& loader, AssetBundleRes& res) override { OnSyncLoadFinish(loader, res); }
};

} // namespace Brask
