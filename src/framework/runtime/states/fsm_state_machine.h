#pragma once

#include "framework/runtime/states/fsm_state.h"

namespace Brask {

/// A current state, the one before it, and a global state that runs beside them. The owner calls `UpdateState`.
/// A state is called through a copy of its handle, so it may switch the machine away from itself at any time.
template <class T>
class FSMStateMachine : public Object {
public:
    using StatePtr = std::shared_ptr<FSMState<T>>;

    explicit FSMStateMachine(T entity) : m_Entity(entity) {}

    /// Forgets all three states without leaving them.
    void ResetStateMachine(T entity, std::shared_ptr<FSMStateFactory<T>> factory) {
        m_Entity = entity;
        stateFactory = std::move(factory);
        m_CurrentState = m_PreviousState = m_GlobalState = nullptr;
    }

    StatePtr currentState() const { return m_CurrentState; }
    StatePtr previousState() const { return m_PreviousState; }
    StatePtr globalState() const { return m_GlobalState; }

    void SetCurrentState(StatePtr state) {
        if (state == m_CurrentState) return Log::i("Change To SameState!");
        if (const StatePtr leaving = m_CurrentState) {
            leaving->Exit(m_Entity);
            m_PreviousState = leaving;
        }
        m_CurrentState = state;
        if (state) state->Enter(m_Entity);
        OnCurrentStateChange();
        OnPreviousStateChange();
    }

    /// The same state again is left and entered anew.
    void SetGlobalState(StatePtr state) {
        if (const StatePtr leaving = m_GlobalState) leaving->Exit(m_Entity);
        m_GlobalState = state;
        if (state) state->Enter(m_Entity);
        OnGlobalStateChange();
    }

    void RevertToPreviousState() { SetCurrentState(m_PreviousState); }

    void SetCurrentStateByID(EnumKey key, bool forceCreate = false) {
        if (StatePtr state = GetStateFromFactory(key, forceCreate)) return SetCurrentState(std::move(state));
        Log::w("Not Find State By ID:" + key.ToString());
    }

    void SetGlobalStateByID(EnumKey key, bool forceCreate = false) {
        if (StatePtr state = GetStateFromFactory(key, forceCreate)) SetGlobalState(std::move(state));
    }

    StatePtr GetStateFromFactory(EnumKey key, bool forceCreate = false) {
        return stateFactory ? stateFactory->GetState(key, forceCreate) : nullptr;
    }

    void UpdateState(float dt) {
        if (!isRunning) return;
        if (const StatePtr state = m_GlobalState) state->Execute(m_Entity, dt);
        if (const StatePtr state = m_CurrentState) state->Execute(m_Entity, dt);
    }

    /// For machines that route messages to their states.
    virtual void SendMsg(int /*key*/, const Args& /*args*/) {}

    std::shared_ptr<FSMStateFactory<T>> stateFactory;
    bool isRunning = true;

protected:
    virtual void OnGlobalStateChange() {}
    virtual void OnCurrentStateChange() {}
    virtual void OnPreviousStateChange() {}

    T m_Entity;

private:
    StatePtr m_CurrentState, m_PreviousState, m_GlobalState;
};

} // namespace Brask
