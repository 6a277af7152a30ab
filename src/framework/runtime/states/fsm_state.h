#pragma once

// States for an entity, and the factory that makes them by id. `T` is how the entity is passed: a pointer or a handle.

#include "base/type_name.h"
#include "framework/runtime/core/enum_key.h"
#include "framework/runtime/core/log.h"

#include <map>

namespace Brask {

template <class T>
class FSMState : public Object {
public:
    virtual std::string stateName() const { return TypeName(typeid(*this)); }
    virtual void Enter(T /*entity*/) {}
    virtual void Execute(T /*entity*/, float /*dt*/) {}
    virtual void Exit(T /*entity*/) {}
    virtual void OnMsg(T /*entity*/, int /*key*/, const Args& /*args*/) {}
};

struct FSMStateTransition {
    std::string sourceStateName, targetStateName;
};

template <class T>
class FSMStateFactory {
public:
    using StatePtr = std::shared_ptr<FSMState<T>>;
    using StateCreator = Delegate<StatePtr()>;

    /// Unless `alwaysCreate`, each state is made once and kept.
    explicit FSMStateFactory(bool alwaysCreate) : m_AlwaysCreate(alwaysCreate) {}
    virtual ~FSMStateFactory() = default;

    /// The first creator of a key stays.
    void RegisterCreator(EnumKey key, StateCreator creator) {
        if (!creator) return Log::e("Can not register null State Creator.");
        if (!m_CreatorMap) m_CreatorMap.emplace();
        if (!m_CreatorMap->emplace(key.value(), std::move(creator)).second)
            Log::e("Already Register State Creator For: " + key.ToString());
    }

    void UnRegisterCreator(EnumKey key) {
        if (m_CreatorMap) m_CreatorMap->erase(key.value());
    }

    /// The first state of a key stays.
    void RegisterState(EnumKey key, StatePtr state) {
        if (state) m_StateCache.emplace(key.value(), std::move(state));
    }

    StatePtr GetState(EnumKey key, bool forceCreate = false) {
        if (forceCreate || m_AlwaysCreate) return Create(key);
        if (StatePtr cached = GetStateFromCache(key.value())) return cached;
        StatePtr state = Create(key);
        RegisterState(key, state);
        return state;
    }

    StatePtr GetStateFromCache(int key) const {
        const auto found = m_StateCache.find(key);
        return found == m_StateCache.end() ? nullptr : found->second;
    }

private:
    StatePtr Create(EnumKey key) const {
        if (!m_CreatorMap) return nullptr;
        if (const auto found = m_CreatorMap->find(key.value()); found != m_CreatorMap->end()) return found->second();
        Log::w("Not Find State Creator For: " + key.ToString());
        return nullptr;
    }

    bool m_AlwaysCreate;
    /// Absent in a factory that only holds ready-made states, which has no creator to miss.
    std::optional<std::map<int, StateCreator>> m_CreatorMap;
    std::map<int, StatePtr> m_StateCache;
};

} // namespace Brask
