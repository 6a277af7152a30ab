// A resource: one named thing that loaders share, with its state, its count of holders and its listeners.
#pragma once

#include "base/delegate.h"
#include "engine/assets/asset.h"
#include "engine/scene/routine.h"
#include "framework/runtime/pools/object_pool.h"
#include "framework/runtime/pools/ref_counter.h"

#include <string>

namespace Brask {

class AbstractRes;
class IResLoader;
class IResLoaderStrategy;

/// What clients see of a resource.
using IRes = AbstractRes;
/// Told whether the load succeeded.
using ResListener = Delegate<void(bool, IRes&)>;

enum class eResState : int16_t { kWaiting = 0, kLoading = 1, kReady = 2, kDisposing = 4 };

/// Work that waits for one of the registry's routine slots.
class RoutineTask {
public:
    virtual ~RoutineTask() = default;
    /// The routine calls `finishCallback` exactly once, as its last step.
    virtual Routine StartRoutineTask(Action finishCallback) = 0;
};

class AbstractRes : public Object,
                    public RefCounter,
                    public ICacheAble,
                    public RoutineTask,
                    public std::enable_shared_from_this<AbstractRes> {
public:
    const std::string& name() const { return m_Name; }
    eResState resState() const { return m_ResState; }
    bool isReady() const { return m_ResState == eResState::kReady; }
    bool isLoading() const { return m_ResState == eResState::kLoading; }
    const Asset& asset() const { return m_Asset; }
    /// What a text download brought.
    virtual std::string rawAsset() const { return {}; }
    float progress() const;

    /// A listener hears of one load, and at once when the resource is ready. Clients' listeners run before loaders'.
    void RegisteResListener(const ResListener& listener);
    void UnRegisteResListener(const ResListener& listener) { m_ResListener.Remove(listener); }
    void LoaderRegisteListener(const ResListener& listener);
    void LoaderUnRegisteListener(const ResListener& listener) { m_LoaderListener.Remove(listener); }

    /// Also completes an asynchronous load that is under way. False for kinds that must be downloaded.
    virtual bool LoadSync() { return false; }
    virtual void LoadAsync();
    void OnResLoadFaild();

    virtual std::vector<std::string> GetDependResList() const { return {}; }
    bool IsDependResLoadFinish() const;

    /// Whether this is a bundle, which then will be unloaded with (`flag`) or without its assets.
    virtual bool UnloadImage(bool /*flag*/) { return false; }
    /// Frees the payload, unless a load is running.
    bool ReleaseRes();

    virtual void AcceptLoaderStrategySync(IResLoader& loader, IResLoaderStrategy& strategy);
    virtual void AcceptLoaderStrategyAsync(IResLoader& loader, IResLoaderStrategy& strategy);

    virtual void Recycle2Cache() = 0;
    void OnCacheReset() override;
    Routine StartRoutineTask(Action finishCallback) final;

protected:
    /// A resource of one kind from that kind's pool, and back.
    template <class Kind>
    static std::shared_ptr<Kind> FromPool(const std::string& name) {
        const auto res = ObjectPool<Kind>::S().Allocate();
        res->m_Name = name;
        return res;
    }
    template <class Kind>
    void ToPool() {
        ObjectPool<Kind>::S().Recycle(std::static_pointer_cast<Kind>(shared_from_this()));
    }

    bool CheckLoadAble() const { return m_ResState == eResState::kWaiting; }
    /// `kReady` tells the listeners.
    void SetResState(eResState state);

    // An asynchronous load: begun, polled from the next frame on, and then completed, which makes it ready or failed.
    virtual void BeginRequest() {}
    virtual bool IsRequestDone() const { return true; }
    virtual void CompleteRequest() { LoadSync(); }
    virtual float CalculateProgress() const { return 0; }

    virtual void OnReleaseRes() { m_Asset = {}; }

    Asset m_Asset;

private:
    void OnZeroRef() override;
    void NotifyResEvent(bool result);

    std::string m_Name;
    eResState m_ResState = eResState::kWaiting;
    Signal<bool, IRes&> m_ResListener, m_LoaderListener;
};

using ResPtr = std::shared_ptr<IRes>;

} // namespace Brask
