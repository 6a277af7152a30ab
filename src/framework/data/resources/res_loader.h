// The handle through which everything is loaded by name. What it has added stays loaded until it lets go.
//
//     const auto loader = ResLoader::Allocate("Shop");
//     const auto icon = loader->LoadSync("Coin").As<Sprite>();
//     loader->Recycle2Cache(); // the icon lives on for as long as it is held
#pragma once

#include "framework/data/resources/res_loader_strategy.h"
#include "framework/runtime/core/disposable_object.h"

namespace Brask {

class ResLoader final : public Object,
                        public DisposableObject,
                        public IResLoader,
                        public ICacheAble,
                        public std::enable_shared_from_this<ResLoader> {
public:
    /// The loader counts as active, and keeps what it holds, until `Recycle2Cache`.
    static std::shared_ptr<ResLoader> Allocate(const std::string& name = {}, IResLoaderStrategy* strategy = nullptr);
    static IResLoaderStrategy& defaultStrategy();
    static int activeResLoaderCount();
    static void DumpAllResLoaderState();

    const std::string& loaderName() const { return m_LoaderName; }
    /// The strategy must outlive the loader's use of it.
    void SetStrategy(IResLoaderStrategy* strategy) { m_Strategy = strategy ? strategy : &defaultStrategy(); }

    bool Add2Load(const std::string& name, const ResListener& listener = {}, bool lastOrder = true) override;
    /// From the last name to the first.
    void Add2Load(const std::vector<std::string>& names);

    void LoadSync();
    /// Empty when it cannot be loaded.
    Asset LoadSync(const std::string& name);
    /// `listener` runs once everything has been loaded or has failed; at once when nothing is waiting.
    void LoadAsync(Action listener = {});

    /// Loads that have started count for nothing until they finish.
    float progress() const;
    bool IsAllResLoadSuccess() const;

    void ReleaseRes(const std::string& name);
    void ReleaseRes(const std::vector<std::string>& names);
    void ReleaseAllRes() override;
    void UnloadImage(bool flag) override;

    /// Releases everything. The loader must not be used afterwards.
    void Recycle2Cache();
    void OnCacheReset() override;
    void Dispose() override;
    void Dump() const;

private:
    struct CallBackWrap {
        ResListener listener;
        ResPtr res;
    };

    ResPtr FindRes(const std::string& name) const;
    void Hold(const ResPtr& res, bool lastOrder, std::vector<ResPtr>& dependants);
    void LetGo(ResPtr res);
    bool IsIdle() const { return m_WaitLoadList.empty() && m_Started.empty(); }

    void DoLoadAsync();
    bool StartNext();
    void OnResLoadFinish(bool result, IRes& res);

    std::string m_LoaderName;
    IResLoaderStrategy* m_Strategy = &defaultStrategy();
    /// Everything held, each after what it depends on; of these, what is not started, and what is being awaited.
    std::vector<ResPtr> m_ResArray, m_WaitLoadList, m_Started;
    std::vector<CallBackWrap> m_CallbackRecardList;
    Action m_Listener;
};

using ResLoaderPtr = std::shared_ptr<ResLoader>;

} // namespace Brask
