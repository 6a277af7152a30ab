#pragma once

#include "framework/runtime/actors/com.h"

#include <map>

namespace Brask {

class EventSystem;

/// A component that holds parts, one of each class, and takes them through awake, start, update and destroy, always
/// from the newest to the oldest. A part that joins late is awoken and started at once.
class AbstractActor : public Component {
public:
    void AddCom(const std::shared_ptr<AbstractCom>& com) { Add({com, com}); }
    void AddCom(AbstractMonoCom* com) { Add({com, nullptr}); }

    template <class T>
    std::shared_ptr<T> AddCom() {
        const auto com = std::make_shared<T>();
        AddCom(com);
        return com;
    }

    template <class T>
    Ref<T> AddMonoCom() {
        const Ref<T> com = node().AddComponent<T>();
        AddCom(com.get());
        return com;
    }

    /// The part of exactly that class.
    Ref<ICom> GetCom(const std::type_info& t) const;

    /// The newest part that is a `T`.
    template <class T>
    Ref<T> GetCom() const {
        for (auto entry = m_ComponentList.rbegin(); entry != m_ComponentList.rend(); ++entry) {
            if (const Ref<T> com = entry->com.template As<T>()) return com;
        }
        return nullptr;
    }

    void RemoveCom(ICom* com);
    template <class T>
    void RemoveCom() {
        RemoveCom(GetCom<T>().template As<ICom>());
    }

    /// The callback may add and remove parts; those that it adds are not visited.
    void ProcessAllCom(const Delegate<void(ICom&)>& callback) const { Walk(m_ComponentList, callback); }

    /// The actor's private bus.
    EventSystem& eventSystem();

protected:
    virtual void OnActorAwake() {}
    virtual void OnActorStart() {}
    virtual void OnActorDestroy() {}
    virtual void OnAddCom(ICom& /*com*/) {}
    virtual void OnRemoveCom(ICom& /*com*/) {}

    void WhenCreated() override;
    void WhenStarted() override;
    void EachFrame() override;
    void AfterFrame() override;
    void WhenDestroyed() override;

private:
    struct Entry {
        Ref<ICom> com;
        std::shared_ptr<AbstractCom> owned; ///< Null for a component, which its node owns.
    };

    void Add(const Entry& entry);
    std::vector<Entry>::const_iterator Find(const ICom* com) const;
    void Walk(std::vector<Entry> entries, const Delegate<void(ICom&)>& visit) const;

    std::vector<Entry> m_ComponentList;
    std::vector<Entry> m_UpdateComList; ///< The plain objects, by rising `comOrder`.
    bool m_HasAwake = false, m_HasStart = false;
    std::shared_ptr<EventSystem> m_EventSystem;
};

/// An actor that also knows its modules by class name. A plain module is still found after it was removed.
class AbstractModuleMgr : public AbstractActor {
public:
    Ref<IModule> GetModule(const std::string& name) const;

protected:
    virtual void OnModuleRegister(IModule& /*module*/) {}
    void OnAddCom(ICom& com) override;

private:
    std::map<std::string, Ref<IModule>> m_ModuleMgrMap;
    std::vector<std::shared_ptr<AbstractCom>> m_PlainModules;
};

} // namespace Brask
