/*
 * Tracks triggers and moves a guide through its steps. When the triggers of a guide are all ready,
 * it builds its unfinished steps and tracks them; a ready step starts its commands, and the first
 * command to finish reports back through the step to the guide. The guide raises its threshold of
 * finished steps, then tracks what is left or completes. State is changed ahead of the calls that
 * may re-enter.
 */
#include "guide/engine/guide.h"

#include "framework/data/tables/guide_tables.h"
#include "guide/engine/guide_mgr.h"
#include "services/platform/analytics/data_analysis_mgr.h"

namespace Brask {
namespace {

bool AreAllReady(const GuideEntries<ITrigger>& triggers) {
    return std::ranges::all_of(triggers.items, [](const auto& trigger) { return trigger->isReady(); });
}

} // namespace

bool GuideTriggerHandler::StartTrack() {
    if (!m_IsTracking) {
        if (CheckNeedJump()) return false;
        if (m_Trigger.items.empty()) m_Trigger = GetTriggerArray();
        // An empty list would count as all ready, so it is turned away here.
        if (m_Trigger.items.empty()) return false;
        m_IsTracking = true;
        // The count goes up before Start, so a trigger that calls back and ends the tracking is
        // itself stopped, while those after it are not started.
        for (m_StartedCount = 0; m_IsTracking && m_StartedCount < m_Trigger.items.size();) {
            m_Trigger.items[m_StartedCount++]->Start({this, &GuideTriggerHandler::OnTriggerEvent});
        }
    }
    // Runs on a repeated call too: a step already tracked looks again whether the step it requires
    // has finished.
    CheckAllTriggerState();
    return true;
}

void GuideTriggerHandler::StopTrack() {
    if (!std::exchange(m_IsTracking, false)) return;
    for (size_t i = 0; i < m_StartedCount; ++i) m_Trigger.items[i]->Stop();
}

void GuideTriggerHandler::CheckAllTriggerState() {
    if (m_IsTracking) OnAllTriggerEvent(AreAllReady(m_Trigger));
}

GuideEntries<ITrigger> GuideStep::GetTriggerArray() {
    const TDGuideStep& row = Require(TDGuideStepTable::GetData(m_GuideStepID));
    return GuideConfigParamProcess::LoadTrigger(row.trigger, row.commonParam);
}

void GuideStep::OnAllTriggerEvent(bool ready) {
    if (!ready) {
        // The triggers go on being tracked, so a step that is reset here can start again later.
        if (std::exchange(m_IsActive, false)) FinishCommands(true);
        return;
    }
    const int required = Require(TDGuideStepTable::GetData(m_GuideStepID)).requireStepId;
    if (!m_IsActive && (required <= 0 || m_Guide.IsStepFinish(required))) ActiveSelf();
}

void GuideStep::ActiveSelf() {
    const TDGuideStep& row = Require(TDGuideStepTable::GetData(m_GuideStepID));
    if (m_Commands.items.empty()) m_Commands = GuideConfigParamProcess::LoadCommands(row.command, row.commonParam);
    if (m_Commands.items.empty()) return;

    Log::i("#GuideStep Start:{0}", m_GuideStepID);
    DataAnalysisMgr::S().CustomEvent("Guide", Format("Start_{0}", m_GuideStepID));
    m_IsActive = true;
    for (const auto& command : m_Commands.items) {
        // One that started after the step had ended would never be undone.
        if (!m_IsActive) return;
        command->guideStep = this;
        command->Start();
    }
}

void GuideStep::OnCommandFinish() {
    m_Guide.OnStepFinish(*this, false);
}

void GuideStep::Finish() {
    StopTrack();
    // Cleared before the commands are undone, which also ends the loop in ActiveSelf if a command
    // finished the step while starting.
    if (!std::exchange(m_IsActive, false)) return;
    FinishCommands(false);
    DataAnalysisMgr::S().CustomEvent("Guide", Format("Finish_{0}", m_GuideStepID));
    Log::i("#GuideStep Finish:{0}", m_GuideStepID);
}

void GuideStep::FinishCommands(bool forceClean) {
    for (const auto& command : m_Commands.items) command->Finish(forceClean);
}

bool Guide::CheckNeedJump() {
    const TDGuide* row = TDGuideTable::GetData(m_GuideId);
    if (!row) return true;
    const auto jumps = GuideConfigParamProcess::LoadTrigger(row->jumpTrigger, row->commonParam);
    // The jump triggers are asked once, without being started; an empty list means no skip.
    return !jumps.items.empty() && AreAllReady(jumps);
}

GuideEntries<ITrigger> Guide::GetTriggerArray() {
    const TDGuide& row = Require(TDGuideTable::GetData(m_GuideId));
    return GuideConfigParamProcess::LoadTrigger(row.trigger, row.commonParam);
}

void Guide::OnAllTriggerEvent(bool ready) {
    if (ready && m_State == State::Waiting) ActiveSelf();
}

void Guide::ActiveSelf() {
    m_State = State::Active;
    m_LastFinishStepID = GuideMgr::GetGuideLastStep(m_GuideId);
    for (const TDGuideStep* row : TDGuideStepTable::GetDataAsGuideID(m_GuideId)) {
        if (!IsStepFinish(row->id)) m_GuideSteps.push_back(std::make_unique<GuideStep>(row->id, *this));
    }
    if (m_GuideSteps.empty()) return Complete();
    Log::i("#Guide Start:{0}", m_GuideId);
    TrackNextStep();
}

void Guide::TrackNextStep() {
    for (const auto& step : m_GuideSteps) {
        // Starting a step may finish it and run this whole method again inside the loop, or
        // complete the guide.
        if (m_State != State::Active) return;
        if (IsStepFinish(step->stepID())) {
            step->Finish();
        } else {
            step->StartTrack();
        }
    }
}

void Guide::OnStepFinish(const GuideStep& step, bool forceFinishAllSteps) {
    // A command's timer may outlive its guide.
    if (m_State != State::Active) return;
    if (!IsStepFinish(step.stepID())) {
        // With steps 1, 2 and 3 and a threshold of 0, finishing step 2 raises it to 2: step 1 is
        // finished with it, step 3 is not, and tracking goes on.
        m_LastFinishStepID = step.stepID();
        GuideMgr::FinishStep(step);
    }
    forceFinishAllSteps || IsStepFinish(m_GuideSteps.back()->stepID()) ? Complete() : TrackNextStep();
}

void Guide::Complete() {
    // Triggers stop before the guide is saved, and may send the event that starts the next guide.
    m_State = State::Finished;
    StopTrack();
    for (const auto& step : m_GuideSteps) step->Finish();
    GuideMgr::S().FinishGuide(*this);
    Log::i("#Guide Finish:{0}", m_GuideId);
}

} // namespace Brask
