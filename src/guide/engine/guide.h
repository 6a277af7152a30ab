// A guide is a chapter of the tutorial, made of steps. Each waits until all of its triggers are ready.
//
// Everything here is re-entrant: a trigger may call back while it starts or stops, and a command may finish its step,
// and so the guide, while it starts. Nothing is freed before the manager is, so such a call can always return.
#pragma once

#include "guide/engine/guide_config.h"

namespace Brask {

class Guide;

class GuideTriggerHandler : public Object {
public:
    /// False when it is to be skipped, or has no trigger.
    bool StartTrack();
    void StopTrack();

protected:
    virtual bool CheckNeedJump() { return false; }
    virtual GuideEntries<ITrigger> GetTriggerArray() = 0;
    virtual void OnAllTriggerEvent(bool ready) = 0;

private:
    void OnTriggerEvent() { CheckAllTriggerState(); }
    void CheckAllTriggerState();

    GuideEntries<ITrigger> m_Trigger;
    size_t m_StartedCount = 0;
    bool m_IsTracking = false;
};

class GuideStep : public GuideTriggerHandler {
public:
    GuideStep(int stepID, Guide& guide) : m_GuideStepID(stepID), m_Guide(guide) {}

    int stepID() const { return m_GuideStepID; }
    Guide& guide() const { return m_Guide; }

    void OnCommandFinish();
    void Finish();

private:
    GuideEntries<ITrigger> GetTriggerArray() override;
    void OnAllTriggerEvent(bool ready) override;
    void ActiveSelf();
    void FinishCommands(bool forceClean);

    int m_GuideStepID;
    Guide& m_Guide;
    GuideEntries<AbstractGuideCommand> m_Commands;
    bool m_IsActive = false;
};

class Guide : public GuideTriggerHandler {
public:
    explicit Guide(int guideID) : m_GuideId(guideID) {}

    int guideID() const { return m_GuideId; }
    /// One threshold serves the guide: finishing a step finishes all before it.
    bool IsStepFinish(int stepID) const { return stepID <= m_LastFinishStepID; }
    void OnStepFinish(const GuideStep& step, bool forceFinishAllSteps);

private:
    enum class State { Waiting, Active, Finished };

    bool CheckNeedJump() override;
    GuideEntries<ITrigger> GetTriggerArray() override;
    void OnAllTriggerEvent(bool ready) override;
    void ActiveSelf();
    void TrackNextStep();
    void Complete();

    int m_GuideId;
    std::vector<std::unique_ptr<GuideStep>> m_GuideSteps;
    State m_State = State::Waiting;
    int m_LastFinishStepID = 0;
};

} // namespace Brask
