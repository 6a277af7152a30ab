/*
 * Resolves names to event ids, registers one handler for all of them as the step starts and
 * removes it as the step finishes, so the list must stay the same in between.
 */
#include "guide/game/optional/event_command.h"

#include "framework/runtime/events/event_system.h"
#include "guide/engine/guide_config.h"

namespace Moxhaven::Game {

void EventCommand::SetParam(const Args& pv) {
    const int count = static_cast<int>(pv.size());
    // An odd count is refused as a whole, as names could not be paired.
    if (count == 0 || count % 2 != 0) return Log::w("=========event command params erro=========");
    for (int i = 0; i < count; i += 2) {
        const std::string typeName = TextAt(pv, i), enumName = TextAt(pv, i + 1);
        Log::w("============={0}====={1}", typeName, enumName);
        // Names that do not resolve are skipped; the other pairs still count.
        if (const int id = GuideEnums::S().Resolve(typeName, enumName); id >= 0) m_EventList.push_back(id);
    }
}

void EventCommand::OnStart() {
    for (const int id : m_EventList) EventSystem::S().Register(id, {this, &EventCommand::HandleEvent});
}

void EventCommand::OnFinish(bool) {
    for (const int id : m_EventList) EventSystem::S().UnRegister(id, {this, &EventCommand::HandleEvent});
}

void EventCommand::HandleEvent(int key, const Args&) {
    Log::w("======EventCommandFinish====={0}", key);
    FinishStep();
}

} // namespace Moxhaven::Game
