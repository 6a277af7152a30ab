/*
 * Reads typed parameters and guards commands, so that starting one twice or finishing one that is
 * not running does nothing.
 */
#include "guide/engine/guide_parts.h"

#include "guide/engine/guide_mgr.h"

namespace Brask {

Ref<IUINodeFinder> FinderAt(const Args& param, int index) {
    return index < param.size() ? param[index].TryGet<Ref<IUINodeFinder>>().value_or(nullptr) : Ref<IUINodeFinder>();
}

std::string TextAt(const Args& param, int index) {
    return index < param.size() ? param[index].TryGet<std::string>().value_or("") : "";
}

void AbstractGuideCommand::Start() {
    if (std::exchange(m_IsRunning, true)) return;
    // Forced finishing skips OnStart but not OnFinish, so OnFinish must cope with a command that
    // never acted.
    GuideMgr::S().forceFinish ? FinishStep() : OnStart();
}

void AbstractGuideCommand::Finish(bool forceClean) {
    if (std::exchange(m_IsRunning, false)) OnFinish(forceClean);
}

void AbstractGuideCommand::FinishStep() {
    if (guideStep) guideStep->OnCommandFinish();
}

} // namespace Brask
