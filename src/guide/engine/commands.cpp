/*
 * Carries out guide commands that wait, block input, open a panel or play a sound. Parameters are
 * read from the cell first; OnStart acts, and OnFinish undoes what would outlast the step,
 * whichever command ended it.
 */
#include "guide/engine/commands.h"

#include "framework/data/audio/audio_mgr.h"
#include "framework/runtime/text/helper_parse.h"
#include "framework/runtime/timing/timer.h"
#include "framework/ui/manager/ui_mgr.h"
#include "guide/engine/guide_config.h"

namespace Brask {

void DelayCommand::SetParam(const Args& pv) {
    m_Delay = Helper::String2Float(TextAt(pv, 0));
}

void DelayCommand::OnStart() {
    m_Timer = Timer::S().Post2Scale({this, &DelayCommand::FinishStep}, m_Delay);
}

void DelayCommand::OnFinish(bool) {
    // Another command or a reset may end the step before the delay is over.
    Timer::CancelAndForget(m_Timer);
}

void EventPauseCommand::OnStart() {
    UIMgr::S().SetTopPanelHideMask(PanelHideMask::UnInteractive);
}

void EventPauseCommand::OnFinish(bool) {
    UIMgr::S().SetTopPanelHideMask(PanelHideMask::None);
}

void OpenPanelCommand::SetParam(const Args& pv) {
    m_UIID = GuideEnums::S().Resolve(TextAt(pv, 0), TextAt(pv, 1));
}

void OpenPanelCommand::OnStart() {
    // An unresolved id is -1 and opens nothing, but the step still finishes.
    if (m_UIID >= 0) UIMgr::S().OpenPanel(m_UIID);
    FinishStep();
}

void PlayAudioCommand::SetParam(const Args& pv) {
    if (pv.empty()) return Log::w("PlayAudioCommand Init With Invalid Param.");
    m_AudioName = TextAt(pv, 0);
    m_FinishStep = Helper::String2Bool(TextAt(pv, 1));
}

void PlayAudioCommand::OnStart() {
    m_AudioID = AudioMgr::S().PlaySound(m_AudioName, false, {this, &PlayAudioCommand::OnAudioEnd});
}

void PlayAudioCommand::OnAudioEnd() {
    // Cleared first, because FinishStep leads to OnFinish, which would otherwise stop a sound that
    // has already ended.
    m_AudioID = -1;
    if (m_FinishStep) FinishStep();
}

void PlayAudioCommand::OnFinish(bool) {
    if (m_AudioID >= 1) AudioMgr::S().Stop(std::exchange(m_AudioID, -1));
}

} // namespace Brask
