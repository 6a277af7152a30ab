/*
 * Moves a resource between waiting, loading and ready, and tells its listeners how each load
 * ended. LoadAsync marks it as loading and posts it to ResMgr; StartRoutineTask then begins the
 * request, polls it and completes it.
 */
#include "framework/data/resources/abstract_res.h"

#include "base/console.h"
#include "framework/data/resources/res_loader_strategy.h"
#include "framework/data/resources/res_mgr.h"

namespace Brask {

float AbstractRes::progress() const {
    return isLoading() ? CalculateProgress() : isReady() ? 1 : 0;
}

void AbstractRes::RegisteResListener(const ResListener& listener) {
    if (isReady())
        listener(true, *this);
    else
        m_ResListener.Add(listener);
}

void AbstractRes::LoaderRegisteListener(const ResListener& listener) {
    if (isReady())
        listener(true, *this);
    else
        m_LoaderListener.Add(listener);
}

void AbstractRes::SetResState(eResState state) {
    m_ResState = state;
    if (isReady()) NotifyResEvent(true);
}

void AbstractRes::OnResLoadFaild() {
    // Back to waiting before anyone is told, so that a listener can start another load.
    m_ResState = eResState::kWaiting;
    NotifyResEvent(false);
}

void AbstractRes::NotifyResEvent(bool result) {
    // Each list is emptied before it runs, so a listener added to it by a callback is kept for a
    // later load and not lost.
    std::exchange(m_ResListener, {})(result, *this);
    std::exchange(m_LoaderListener, {})(result, *this);
}

void AbstractRes::LoadAsync() {
    if (!CheckLoadAble()) return;
    // Set before posting, so that a second call stops at the check above and the resource is not
    // queued twice.
    SetResState(eResState::kLoading);
    ResMgr::S().PostRoutineTask(shared_from_this());
}

Routine AbstractRes::StartRoutineTask(Action finishCallback) {
    // A synchronous load may get there first, and the last holder may let go, at any point.
    const auto isWanted = [this] { return isLoading() && refCount() > 0; };
    if (isWanted()) {
        BeginRequest();
        do co_await NextFrame();
        while (isLoading() && !IsRequestDone());
    }
    // A listener that throws must not cost the registry a slot.
    if (isLoading()) Guarded([&] { isWanted() ? CompleteRequest() : OnResLoadFaild(); });
    finishCallback();
}

bool AbstractRes::IsDependResLoadFinish() const {
    // No dependencies count as finished; one that ResMgr does not have counts as unfinished.
    return std::ranges::all_of(GetDependResList(), [](const std::string& name) {
        const ResPtr dependency = ResMgr::S().GetRes(name, false);
        return dependency && dependency->isReady();
    });
}

void AbstractRes::OnZeroRef() {
    // During a load nothing is freed here: StartRoutineTask sees the count of zero and ends the
    // load as failed.
    if (!isLoading()) ReleaseRes();
}

bool AbstractRes::ReleaseRes() {
    m_ResListener.Clear();
    m_LoaderListener.Clear();
    if (isLoading()) return false;
    // Kinds rely on being called only when ready: AssetBundleRes uses its bundle there without a
    // check.
    if (isReady()) OnReleaseRes();
    m_ResState = eResState::kWaiting;
    return true;
}

void AbstractRes::AcceptLoaderStrategySync(IResLoader& loader, IResLoaderStrategy& strategy) {
    strategy.OnSyncLoadFinish(loader, *this);
}

void AbstractRes::AcceptLoaderStrategyAsync(IResLoader& loader, IResLoaderStrategy& strategy) {
    strategy.OnAsyncLoadFinish(loader, *this);
}

void AbstractRes::OnCacheReset() {
    m_ResListener.Clear();
    m_Name.clear();
}

} // namespace Brask
