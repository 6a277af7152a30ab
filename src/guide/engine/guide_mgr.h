#pragma once

#include "framework/runtime/core/mono_singleton.h"
#include "guide/engine/guide.h"

namespace Brask {

/// Runs the guides of the tables, and keeps their progress in the global record.
class GuideMgr : public TMonoSingleton<GuideMgr> {
public:
    /// Registers the engine's own triggers, commands and parameters.
    void OnSingletonInit() override;

    template <class... Classes>
    void RegisterGuideTrigger() {
        GuideTriggerFactory::S().Register<Classes...>();
    }
    template <class... Classes>
    void RegisterGuideCommand() {
        GuideCommandFactory::S().Register<Classes...>();
    }
    template <class... Classes>
    void RegisterRuntimeParam() {
        RuntimeParamFactory::S().Register<Classes...>();
    }

    /// Once, after everything that the tables name has been registered.
    void StartGuideTrack();
    bool isStartTracked() const { return m_bStarted; }

    /// Also true of a guide that was skipped.
    static bool IsGuideFinish(int guideID);
    static std::string GetGuideKey(int guideID) { return Format("guide_{0}", guideID); }
    static std::string GetLastKeyStepKey(int guideID) { return Format("guidekey_{0}", guideID); }
    /// The step after which the guide resumes: its last key frame, or else the id before its first.
    static int GetGuideLastStep(int guideID);
    static void SaveFinishGuideID(int guideID);

    /// Saves the latest key frame at or before the step.
    static void FinishStep(const GuideStep& step);
    void FinishGuide(const Guide& guide);

    /// Makes every command finish its step instead of running.
    bool forceFinish = false;

private:
    /// A guide that is to be skipped is saved as finished.
    void Track(int guideID);
    /// Tracks the waiting guides whose required guide has finished, and those that a skip frees in turn.
    void ReCheckUnTrackGuide();

    /// Finished guides stay, since their commands may still be on the stack or on a timer.
    std::vector<std::unique_ptr<Guide>> m_TrackingGuideList;
    std::vector<int> m_UnTrackingGuide;
    bool m_bStarted = false;
};

} // namespace Brask
