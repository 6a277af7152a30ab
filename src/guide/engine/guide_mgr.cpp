/*
 * Decides which guides are tracked and writes their progress to the saved record. Unfinished
 * guides are split into those free to start and those waiting for another; when one finishes, it
 * is saved and announced, and the waiting ones are looked at again. Key frames decide where an
 * interrupted guide resumes.
 */
#include "guide/engine/guide_mgr.h"

#include "framework/data/tables/guide_tables.h"
#include "framework/runtime/events/engine_event_id.h"
#include "framework/runtime/save/data_record.h"
#include "framework/ui/panels/abstract_page.h"
#include "guide/engine/commands.h"
#include "guide/engine/node_finders.h"
#include "guide/engine/pointing_commands.h"
#include "guide/engine/triggers.h"

namespace Brask {
namespace {

bool IsFreeToStart(int guideID) {
    const int required = Require(TDGuideTable::GetData(guideID)).requireGuideId;
    return required < 1 || GuideMgr::IsGuideFinish(required);
}

} // namespace

void GuideMgr::OnSingletonInit() {
    RegisterGuideCommand<ButtonHackCommand, DelayCommand, HighlightUICommand, GuideHandCommand, PlayAudioCommand,
                         EventPauseCommand, MonoFuncCall, OpenPanelCommand, ButtonCommand>();
    RegisterGuideTrigger<TopPanelTrigger, UINodeVisibleTrigger, EventTrigger, EmptyTrigger>();
    // MonoFuncCall is in both lists: as a command it acts, as a parameter it is a finder.
    RegisterRuntimeParam<UINodeFinder, MonoFuncCall>();
    GuideEnums::S().Register<EngineEventID, EngineUI>();
}

void GuideMgr::StartGuideTrack() {
    m_bStarted = true;
    // The split is complete before the first Track, which may finish a guide and walk the waiting
    // list.
    std::vector<int> free;
    for (const TDGuide* row : TDGuideTable::dataList()) {
        if (!IsGuideFinish(row->id)) (IsFreeToStart(row->id) ? free : m_UnTrackingGuide).push_back(row->id);
    }
    for (; !free.empty(); free.pop_back()) Track(free.back());
    ReCheckUnTrackGuide();
}

void GuideMgr::Track(int guideID) {
    Guide& guide = *m_TrackingGuideList.emplace_back(std::make_unique<Guide>(guideID));
    if (!guide.StartTrack()) SaveFinishGuideID(guideID);
}

void GuideMgr::ReCheckUnTrackGuide() {
    // A guide that is skipped may free others, so go round until a pass starts none.
    for (bool again = true; std::exchange(again, false);) {
        // Track may come back here and change the list, so a copy is walked; an erase that removes
        // nothing means a nested pass took the guide.
        for (const int guideID : std::vector<int>(m_UnTrackingGuide.rbegin(), m_UnTrackingGuide.rend())) {
            if (!IsFreeToStart(guideID) || std::erase(m_UnTrackingGuide, guideID) == 0) continue;
            Track(guideID);
            again = true;
        }
    }
}

bool GuideMgr::IsGuideFinish(int guideID) {
    return DataRecord::S().GetBool(GetGuideKey(guideID));
}

int GuideMgr::GetGuideLastStep(int guideID) {
    if (const int keyFrame = DataRecord::S().GetInt(GetLastKeyStepKey(guideID)); keyFrame > 0) return keyFrame;
    // With a first step of 101 and no key frame saved, this gives 100, so step 101 is still to do.
    const TDGuideStep* first = TDGuideStepTable::GetGuideFirstStep(guideID);
    return first ? first->id - 1 : -1;
}

void GuideMgr::SaveFinishGuideID(int guideID) {
    DataRecord::S().SetBool(GetGuideKey(guideID), true);
    DataRecord::S().Save();
}

void GuideMgr::FinishStep(const GuideStep& step) {
    const int guideID = step.guide().guideID();
    int keyFrame = 0;
    for (const TDGuideStep* row : TDGuideStepTable::GetDataAsGuideID(guideID)) {
        // With key frames at 2 and 5, finishing step 4 gives 2, and the record is written only if
        // it held less.
        if (row->keyFrame && row->id <= step.stepID()) keyFrame = row->id;
    }
    if (keyFrame <= DataRecord::S().GetInt(GetLastKeyStepKey(guideID))) return;
    DataRecord::S().SetInt(GetLastKeyStepKey(guideID), keyFrame);
    DataRecord::S().Save();
}

void GuideMgr::FinishGuide(const Guide& guide) {
    // Saved first, since the check for waiting guides reads the record.
    SaveFinishGuideID(guide.guideID());
    EventSystem::S().Send(EngineEventID::OnGuideFinish, guide.guideID());
    ReCheckUnTrackGuide();
}

} // namespace Brask
