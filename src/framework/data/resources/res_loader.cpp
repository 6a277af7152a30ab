/*
 * Loads a group of resources with their dependencies and holds them until they are released. Hold
 * enters each in m_ResArray and, unless ready, in m_WaitLoadList; an asynchronous load moves it on
 * to m_Started. DoLoadAsync starts whatever has its dependencies ready, and each OnResLoadFinish
 * calls it again until nothing is left. Listeners run in the middle of these steps and may change
 * the lists or recycle the loader, which explains the copies, the fresh searches and the `self`
 * pointers.
 */
#include "framework/data/resources/res_loader.h"

#include "framework/data/resources/res_mgr.h"
#include "framework/runtime/core/log.h"

namespace Brask {
namespace {

// Holds a reference to each loader in use, until OnCacheReset takes it out.
struct ActiveLoaders : TSingleton<ActiveLoaders> {
    std::vector<ResLoaderPtr> list;
};

bool Holds(const std::vector<ResPtr>& list, const ResPtr& res) {
    return std::ranges::find(list, res) != list.end();
}

} // namespace

ResLoaderPtr ResLoader::Allocate(const std::string& name, IResLoaderStrategy* strategy) {
    const ResLoaderPtr loader = ObjectPool<ResLoader>::S().Allocate();
    loader->m_LoaderName = name;
    loader->SetStrategy(strategy);
    return ActiveLoaders::S().list.emplace_back(loader);
}

IResLoaderStrategy& ResLoader::defaultStrategy() {
    static DefaultLoaderStrategy strategy;
    return strategy;
}

int ResLoader::activeResLoaderCount() {
    return static_cast<int>(ActiveLoaders::S().list.size());
}

ResPtr ResLoader::FindRes(const std::string& name) const {
    const auto found = std::ranges::find(m_ResArray, name, &IRes::name);
    return found == m_ResArray.end() ? nullptr : *found;
}

bool ResLoader::Add2Load(const std::string& name, const ResListener& listener, bool lastOrder) {
    if (name.empty()) {
        Log::e("Res Name Is Null.");
        return false;
    }
    const ResPtr res = ResMgr::S().GetRes(name, true);
    if (!res) return false;
    std::vector<ResPtr> dependants;
    Hold(res, lastOrder, dependants);
    // Last, because the listener of a ready resource runs at once and may recycle this loader.
    if (listener) {
        // Recorded so that a release can take the listener off a resource that other loaders may
        // still hold.
        m_CallbackRecardList.push_back({listener, res});
        res->RegisteResListener(listener);
    }
    return true;
}

void ResLoader::Add2Load(const std::vector<std::string>& names) {
    for (auto name = names.rbegin(); name != names.rend(); ++name) Add2Load(*name);
}

/// `dependants` is the way here, so that bundles that depend on each other do not recurse for ever.
void ResLoader::Hold(const ResPtr& res, bool lastOrder, std::vector<ResPtr>& dependants) {
    // A loader holds a resource once, however often it is added, so the one AddRef below matches
    // the one SubRef in LetGo.
    if (!res || Holds(m_ResArray, res) || Holds(dependants, res)) return;
    dependants.push_back(res);
    for (const std::string& name : res->GetDependResList()) Hold(ResMgr::S().GetRes(name, true), true, dependants);
    dependants.pop_back();

    res->AddRef();
    m_ResArray.push_back(res);
    // With `lastOrder`, a bundle that was held just before its asset also stands before it in the
    // wait list, and LoadSync works from the front.
    if (!res->isReady()) m_WaitLoadList.insert(lastOrder ? m_WaitLoadList.end() : m_WaitLoadList.begin(), res);
}

void ResLoader::LoadSync() {
    // Keeps the loader alive if a listener recycles it during the loop.
    const auto self = shared_from_this();
    // Completes what an asynchronous load has begun. The copy is needed because finishing a
    // resource can change the lists; its order puts dependencies before their dependants.
    for (const ResPtr& res : std::vector(m_ResArray))
        if (Holds(m_Started, res)) res->LoadSync();
    while (!m_WaitLoadList.empty()) {
        const ResPtr res = m_WaitLoadList.front();
        // Removed before loading, since the load runs listeners that may change the list.
        m_WaitLoadList.erase(m_WaitLoadList.begin());
        if (res->LoadSync()) res->AcceptLoaderStrategySync(*this, *m_Strategy);
    }
    m_Strategy->OnAllTaskFinish(*this);
    if (IsIdle()) std::exchange(m_Listener, {})();
}

Asset ResLoader::LoadSync(const std::string& name) {
    Add2Load(name);
    LoadSync();
    // A resource that is found returns its asset whatever its state, so a failed load can give an
    // empty one.
    if (const ResPtr res = ResMgr::S().GetRes(name, false)) return res->asset();
    Log::e("Failed to Load Res:" + name);
    return {};
}

void ResLoader::LoadAsync(Action listener) {
    // Replaces the listener of an earlier call that has not finished.
    m_Listener = std::move(listener);
    DoLoadAsync();
}

void ResLoader::DoLoadAsync() {
    const auto self = shared_from_this();
    while (StartNext()) continue;
    // Needed when nothing had to be started, for instance when all was ready: then no
    // OnResLoadFinish comes to call the listener.
    if (IsIdle()) std::exchange(m_Listener, {})();
}

/// Takes one resource off the wait list, searching afresh each time: any listener may have changed the list.
bool ResLoader::StartNext() {
    auto next = std::ranges::find_if(m_WaitLoadList, &IRes::IsDependResLoadFinish);
    const bool canStart = next != m_WaitLoadList.end();
    if (!canStart) {
        // With nothing under way, whatever still waits is waiting for something that failed.
        if (m_WaitLoadList.empty() || !m_Started.empty()) return false;
        next = m_WaitLoadList.begin();
    }
    const ResPtr res = *next;
    m_WaitLoadList.erase(next);
    // Another loader may have loaded it while it waited here.
    if (res->isReady()) return true;

    // Entered before the load starts, because a load can end within LoadAsync and OnResLoadFinish
    // ignores what is not in this list.
    m_Started.push_back(res);
    res->LoaderRegisteListener({this, &ResLoader::OnResLoadFinish});
    if (canStart) res->LoadAsync();
    // Reports a failure for a resource that was not started, or whose load ended without a word,
    // such as a scene without its bundle. One that has already reported its failure has left
    // m_Started and is not reported twice.
    if (res->resState() == eResState::kWaiting && Holds(m_Started, res)) res->OnResLoadFaild();
    return true;
}

void ResLoader::OnResLoadFinish(bool, IRes& res) {
    const auto self = shared_from_this();
    // Ignores a resource that was released, or already dealt with, in the meantime.
    if (std::erase(m_Started, res.shared_from_this()) == 0) return;
    res.AcceptLoaderStrategyAsync(*this, *m_Strategy);
    // A finished bundle may be what waiting assets need, so the search starts again.
    if (!IsIdle()) return DoLoadAsync();
    // Clients' listeners ran before this one, so there is nothing left to take off.
    m_CallbackRecardList.clear();
    m_Strategy->OnAllTaskFinish(*this);
    std::exchange(m_Listener, {})();
}

float ResLoader::progress() const {
    if (m_WaitLoadList.empty()) return 1;
    auto done = static_cast<float>(m_ResArray.size() - m_WaitLoadList.size() - m_Started.size());
    for (const ResPtr& res : m_WaitLoadList) done += res->progress();
    return done / static_cast<float>(m_ResArray.size());
}

bool ResLoader::IsAllResLoadSuccess() const {
    // Also true for a loader that holds nothing.
    return std::ranges::all_of(m_ResArray, &IRes::isReady);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, as it may be an entry of a list it leaves.
void ResLoader::LetGo(ResPtr res) {
    // Taken from all three lists first, so nothing here refers to the resource once its count
    // drops.
    for (auto* list : {&m_ResArray, &m_WaitLoadList, &m_Started}) std::erase(*list, res);
    res->LoaderUnRegisteListener({this, &ResLoader::OnResLoadFinish});
    res->SubRef();
    ResMgr::S().SetResMapDirty();
}

void ResLoader::ReleaseRes(const std::string& name) {
    const ResPtr res = FindRes(name);
    if (!res) return;
    // Asked before LetGo, which removes the resource from m_Started.
    const bool wasStarted = Holds(m_Started, res);
    LetGo(res);
    // The listener is dropped without a call when this leaves nothing to load. If a running load
    // was let go, its OnResLoadFinish will not come, so the rest must be started from here.
    if (IsIdle())
        m_Listener = {};
    else if (wasStarted)
        DoLoadAsync();
}

void ResLoader::ReleaseRes(const std::vector<std::string>& names) {
    // Backwards, so that for names listed with bundles first the assets go before their bundles.
    for (auto name = names.rbegin(); name != names.rend(); ++name) ReleaseRes(*name);
}

void ResLoader::ReleaseAllRes() {
    if (MonoSingleton::isApplicationQuit()) return;
    // Dropped first: releasing is not finishing, so the listener is not called.
    m_Listener = {};
    while (!m_ResArray.empty()) LetGo(m_ResArray.front());
    for (const auto& [listener, res] : std::exchange(m_CallbackRecardList, {})) res->UnRegisteResListener(listener);
}

void ResLoader::UnloadImage(bool flag) {
    // Later entries go first, so dependants come before the bundles they need. It is a copy
    // because LetGo shortens m_ResArray.
    for (const ResPtr& res : std::vector(m_ResArray.rbegin(), m_ResArray.rend())) {
        // For a bundle this also sets whether its assets go with it, so it must come before LetGo.
        // Other kinds answer false and stay held.
        if (!res->UnloadImage(flag)) continue;
        for (const CallBackWrap& wrap : m_CallbackRecardList)
            if (wrap.res == res) res->UnRegisteResListener(wrap.listener);
        std::erase_if(m_CallbackRecardList, [&](const CallBackWrap& wrap) { return wrap.res == res; });
        LetGo(res);
    }
}

void ResLoader::Recycle2Cache() {
    ObjectPool<ResLoader>::S().Recycle(shared_from_this());
}

void ResLoader::OnCacheReset() {
    // Leaves the list of loaders in use, so the count and the dump no longer include it.
    std::erase(ActiveLoaders::S().list, shared_from_this());
    ReleaseAllRes();
}

void ResLoader::Dispose() {
    ReleaseAllRes();
    DisposableObject::Dispose();
}

void ResLoader::Dump() const {
    for (const ResPtr& res : m_ResArray) Log::i(res->name());
}

void ResLoader::DumpAllResLoaderState() {
    std::string text = Concat("## BEGIN DUMP ALL ResLoader State", "# ActiveCount:", activeResLoaderCount(), "\n");
    for (const ResLoaderPtr& loader : ActiveLoaders::S().list) text += "    #LoaderName:" + loader->loaderName() + "\n";
    Log::i(text + "## END DUMP ALL ResLoader State\n");
}

} // namespace Brask
