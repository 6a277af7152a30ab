// The registry behind all loaders: one resource for each name, dropped in the frame after its last holder lets go.
#pragma once

#include "framework/data/resources/abstract_res.h"
#include "framework/runtime/core/mono_singleton.h"

#include <deque>
#include <unordered_map>

namespace Brask {

class ResMgr : public TMonoSingleton<ResMgr> {
public:
    static constexpr const char* INNER_RES_PACKAGE = "eirp_1988520905";
    static constexpr const char* INNER_RES_BUILDTIME = "eirv_1988520905";

    /// Reads the bundle configuration. Until then only names with a prefix can be loaded.
    void InitResMgr();

    ResPtr GetRes(const std::string& name, bool createNew = false);
    /// Null when the name is absent; throws when it is of another kind.
    template <class T>
    std::shared_ptr<T> GetRes(const std::string& name) {
        const ResPtr res = GetRes(name);
        return res ? std::shared_ptr<T>(res, &dynamic_cast<T&>(*res)) : nullptr;
    }
    template <class T>
    std::shared_ptr<T> GetAsset(const std::string& name) {
        const ResPtr res = GetRes(name);
        return res ? res->asset().As<T>() : nullptr;
    }

    /// At most eight tasks run at once; the others wait in order.
    void PostRoutineTask(std::shared_ptr<RoutineTask> task);
    /// These start at once, outside that limit.
    void PostIEnumerator(Routine routine) { StartRoutine(std::move(routine)); }
    void PostEnumeratorTask(const std::function<Routine()>& task) { StartRoutine(task()); }

    void SetResMapDirty() { m_IsResMapDirty = true; }
    int totalResCount() const { return static_cast<int>(m_ResList.size()); }
    void Dump() const;

private:
    static constexpr int kMaxRoutineCount = 8;

    void EachFrame() override;
    void RemoveUnusedRes();
    void TryStartNextRoutineTask();
    void OnRoutineTaskFinish();

    std::unordered_map<std::string, ResPtr> m_ResDictionary;
    std::vector<ResPtr> m_ResList;
    std::deque<std::shared_ptr<RoutineTask>> m_RoutineTaskStack;
    int m_CurrentRoutineCount = 0;
    bool m_IsResMapDirty = false;
};

} // namespace Brask
