/*
 * Starts the tutorial if guides are active and at least one in the table is unfinished; otherwise
 * it returns before setting anything up. Triggers and commands are registered before the guide
 * track starts, so that it can already find them. A player who has begun is then sent the event of
 * the first unfinished guide, while for a new one the game is saved at the end of the frame.
 */
#include "guide/game/flow/guide_module.h"

#include "framework/data/app/app_config.h"
#include "framework/data/tables/guide_tables.h"
#include "framework/runtime/core/runner.h"
#include "game/model/ui_id.h"
#include "game/shell/gameplay/gameplay_mgr.h"
#include "game/shell/save/game_data_mgr.h"
#include "guide/engine/guide_mgr.h"
#include "guide/game/flow/game_commands.h"
#include "guide/game/flow/guide_trigger_event_mgr.h"
#include "guide/game/flow/tutorial_triggers.h"

namespace Moxhaven::Game {

void GuideModule::StartGuide() {
    if (!AppConfig::S().isGuideActive) return;
    const auto& guides = TDGuideTable::dataList();
    const auto unfinished = std::ranges::find_if_not(guides, GuideMgr::IsGuideFinish, &TDGuide::id);
    if (unfinished == guides.end()) return;

    GuideTriggerEventMgr::S().Init();
    InitCustomTrigger();
    InitCustomCommand();
    GuideMgr::S().StartGuideTrack();
    GameplayMgr::S().CheckIsFirstGameStart();

    if (Player().isGuideStart) {
        // The ID is copied out, so the lambda holds no iterator into the table. Guide 3 sends
        // event 3 * 100 + 10001 = 10301.
        ERunner::Run([id = (*unfinished)->id] { EventSystem::S().Send(id * 100 + 10001); });
    } else {
        // The first gift, given in this frame, is marked as given at once; the tutorial cannot be played without it.
        Scene::AtFrameEnd([] { GameDataMgr::S().Save(); });
    }
}

void GuideModule::InitCustomTrigger() {
    // EventTrigger resolves its event from the names of an enumeration and a member, so both
    // enumerations must be registered before such parameters are read.
    GuideEnums::S().Register<EventID, UIID>();
    RegisterTutorialTriggers();
}

void GuideModule::InitCustomCommand() {
    GuideMgr::S()
        .RegisterGuideCommand<GuideButtonCommand, NormalTipsCommand, MyDelayCommand, GuideClickWorldCommand,
                              GuideClickBubbleCommand, TakeNameCommand, DialogCommand, DialogWithCircleMaskCommand>();
}

void GuideObjectMgr::AddObserver(IGuideObserver* ob) {
    // Observers are compared by address, so adding one twice keeps a single entry.
    if (std::ranges::count(m_GuideStepObservers, ob, &Ref<IGuideObserver>::get) == 0)
        m_GuideStepObservers.emplace_back(ob);
}

bool GuideObjectMgr::IsGuideFinish(int guide) {
    return GuideMgr::IsGuideFinish(guide);
}

} // namespace Moxhaven::Game
