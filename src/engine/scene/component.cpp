/*
 * Takes a component through creation, enabling, disabling and retirement. Callers change a flag
 * first, then `CatchUp` compares what has been announced with what now holds and sends the hooks
 * for the difference.
 */
#include "engine/scene/component.h"

#include "base/console.h"
#include "engine/scene/scene.h"

void Component::SetEnabled(bool enabled) {
    m_Enabled = enabled;
    CatchUp();
}

void Component::SetActive(bool active) {
    node().SetActive(active);
}

void Component::Destroy() {
    Scene::AtFrameEnd({this, &Component::DestroyImmediate});
}

void Component::DestroyImmediate() {
    if (m_IsRetired) return;
    Retire();
    Expire();
    node().Release(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (m_IsRetired || !node().activeInHierarchy()) {
        Console::Warning("A routine cannot start on the inactive node " + node().Path());
        return {};
    }
    std::erase_if(m_Routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    const RoutineHandle handle = RoutineHandle::Enlist(std::move(routine));
    // Listed before its first step, so that a `StopAllRoutines` called from inside that step
    // reaches it too.
    m_Routines.push_back(handle);
    handle.Resume();
    return handle;
}

void Component::StopAllRoutines() {
    // The list is emptied before the first stop, so the loop walks a copy that nothing else can
    // change.
    for (const RoutineHandle& handle : std::exchange(m_Routines, {})) handle.Stop();
}

void Component::CatchUp() {
    // Any hook may change what is due next, so each question is asked afresh.
    const auto isActive = [this] { return !m_IsRetired && m_Node && m_Node->activeInHierarchy(); };
    if (!m_IsCreated && isActive()) {
        m_IsCreated = true;
        Guarded([this] { WhenCreated(); });
    }
    if (m_IsRunning != (m_Enabled && isActive())) {
        // Flipped before the hook runs, so a `SetEnabled` inside the hook compares against the new
        // state.
        m_IsRunning = !m_IsRunning;
        if (m_IsRunning) {
            Scene::AddRunning(*this);
            Guarded([this] { WhenEnabled(); });
        } else {
            Scene::RemoveRunning(*this);
            Guarded([this] { WhenDisabled(); });
        }
    }
    if (!isActive()) StopAllRoutines();
}

void Component::Retire() {
    // Being retired counts as inactive, so the `CatchUp` below can disable and stop routines but
    // no longer create.
    if (std::exchange(m_IsRetired, true)) return;
    CatchUp();
    if (m_IsCreated) Guarded([this] { WhenDestroyed(); });
}
