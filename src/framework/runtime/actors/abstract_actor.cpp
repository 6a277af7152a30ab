#include "framework/runtime/actors/abstract_actor.h"

#include "base/type_name.h"
#include "engine/scene/time.h"
#include "framework/runtime/core/log.h"
#include "framework/runtime/events/event_system.h"

namespace Brask {

void AbstractActor::Add(const Entry& entry) {
    ICom* com = entry.com;
    if (!com) return;
    if (GetCom(typeid(*com))) return Log::w("Already Add Component:" + node().name());

    m_ComponentList.push_back(entry);
    if (entry.owned) {
        m_UpdateComList.push_back(entry);
        std::ranges::stable_sort(m_UpdateComList, {}, [](const Entry& each) { return each.com->comOrder(); });
    }
    OnAddCom(*com);
    if (m_HasAwake) com->AwakeCom(*this);
    if (m_HasStart && com->actor()) com->OnComStart();
}

Ref<ICom> AbstractActor::GetCom(const std::type_info& t) const {
    for (const Entry& entry : m_ComponentList) {
        if (ICom* com = entry.com; com && typeid(*com) == t) return com;
    }
    return nullptr;
}

std::vector<AbstractActor::Entry>::const_iterator AbstractActor::Find(const ICom* com) const {
    return std::ranges::find_if(m_ComponentList, [com](const Entry& entry) { return com && entry.com.get() == com; });
}

void AbstractActor::RemoveCom(ICom* com) {
    const auto found = Find(com);
    if (found == m_ComponentList.end()) return;
    const Entry keptAlive = *found; // NOLINT(performance-unnecessary-copy-initialization): holds it till the end
    m_ComponentList.erase(found);
    std::erase_if(m_UpdateComList, [com](const Entry& entry) { return entry.com.get() == com; });
    OnRemoveCom(*com);
    com->DestroyCom();
}

void AbstractActor::Walk(std::vector<Entry> entries, const Delegate<void(ICom&)>& visit) const {
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (Find(entry->com) != m_ComponentList.end()) visit(*entry->com);
    }
}

EventSystem& AbstractActor::eventSystem() {
    if (!m_EventSystem) m_EventSystem = ObjectPool<EventSystem>::S().Allocate();
    return *m_EventSystem;
}

void AbstractActor::WhenCreated() {
    for (const Ref<AbstractMonoCom>& com : node().GetComponents<AbstractMonoCom>()) AddCom(com.get());
    OnActorAwake();
    m_HasAwake = true; // before the walk, which does not reach a part that another one adds
    ProcessAllCom([this](ICom& com) { com.AwakeCom(*this); });
}

void AbstractActor::WhenStarted() {
    OnActorStart();
    m_HasStart = true;
    ProcessAllCom([](ICom& com) { com.OnComStart(); });
}

void AbstractActor::EachFrame() {
    Walk(m_UpdateComList, [](ICom& com) { com.OnComUpdate(Time::deltaTime()); });
}

void AbstractActor::AfterFrame() {
    Walk(m_UpdateComList, [](ICom& com) { com.OnComLateUpdate(Time::deltaTime()); });
}

void AbstractActor::WhenDestroyed() {
    ProcessAllCom([](ICom& com) { com.DestroyCom(); });
    m_ComponentList.clear();
    m_UpdateComList.clear();
    OnActorDestroy();
}

Ref<IModule> AbstractModuleMgr::GetModule(const std::string& name) const {
    const auto found = m_ModuleMgrMap.find(name);
    return found == m_ModuleMgrMap.end() ? Ref<IModule>() : found->second;
}

void AbstractModuleMgr::OnAddCom(ICom& com) {
    auto* module = dynamic_cast<IModule*>(&com);
    if (!module) return;
    const std::string name = TypeName(typeid(com));
    if (!m_ModuleMgrMap.emplace(name, module).second) return Log::e("ModuleMgr Already Add Module:" + name);
    if (auto* plain = dynamic_cast<AbstractCom*>(&com)) m_PlainModules.push_back(plain->shared_from_this());
    OnModuleRegister(*module);
}

} // namespace Brask
