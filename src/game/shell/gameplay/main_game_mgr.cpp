/*
 * Builds the feature managers on its own node in a fixed order, then makes a second pass over
 * those that restore running work. `m_IsInited` goes up after both, and `OnUpdate` does nothing
 * before that. It also answers an event by putting a mask panel on top for 0.4 seconds.
 */
#include "game/shell/gameplay/main_game_mgr.h"

#include "framework/runtime/events/event_system.h"
#include "framework/runtime/timing/timer.h"
#include "framework/ui/manager/ui_mgr.h"
#include "game/disciples/character_mgr.h"
#include "game/disciples/recruit/recruit_disciple_mgr.h"
#include "game/facilities/buildings/facility_mgr.h"
#include "game/facilities/gathering/raw_mat_collect_system.h"
#include "game/facilities/inventory/inventory_mgr.h"
#include "game/facilities/library/kongfu_library_mgr.h"
#include "game/model/event_id.h"
#include "game/model/ui_id.h"
#include "game/shell/camera/main_camera.h"
#include "game/tasks/battle/battle_field_mgr.h"
#include "game/tasks/bulletin/common_task_mgr.h"
#include "game/tasks/challenge/chapter_mgr.h"
#include "game/tasks/objectives/main_task_mgr.h"

namespace Moxhaven::Game {

// The member is assigned before `OnInit` runs, so a manager that is initialising can be reached
// through `MainGameMgr`, as can those created before it. The later ones are still null.
template <class Manager>
void MainGameMgr::Create(Ref<Manager>& manager) {
    manager = node().AddComponent<Manager>();
    manager->OnInit();
}

void MainGameMgr::OnInit() {
    EventSystem::S().Register(EventID::OnShowMaskWithAlphaZeroPanel,
                              {this, &MainGameMgr::OnShowMaskWithAlphaZeroPanelCallBack});

    Create(m_CharacterMgr);
    m_CharacterMgr->InitCharacterDataWrapper();
    Create(m_FacilityMgr);
    Create(m_InventoryMgr);
    Create(m_KongfuLibraryMgr);
    m_MainTaskMgr = node().AddComponent<MainTaskMgr>();
    Create(m_CommonTaskMgr);
    Create(m_ChapterMgr);
    Create(m_RecruitDisciplerMgr);
    Create(m_BattleFieldMgr);
    Create(m_RawMatCollectSystem);
    m_MainCamera = Scene::FindComponent<MainCamera>();
    m_MainCamera->OnInit();

    // These put the disciples back to what they were doing, which needs all of the managers.
    m_CharacterMgr->ExrInitData();
    m_CommonTaskMgr->InitTaskList();
    m_FacilityMgr->InitFacilityControllers();

    m_IsInited = true;
    // Sent after the flag, so listeners that check `isInited` find it true.
    EventSystem::S().Send(EventID::OnRawMaterialChangeEvent);
}

void MainGameMgr::OnUpdate() {
    if (!m_IsInited) return;
    m_BattleFieldMgr->OnUpdate();
    m_CharacterMgr->OnUpdate();
    m_RawMatCollectSystem->OnUpdate();
    m_CommonTaskMgr->OnUpdate();
}

void MainGameMgr::OnShowMaskWithAlphaZeroPanelCallBack() {
    constexpr float kSeconds = 0.4f;
    const auto closeMask = [this] {
        Timer::CancelAndForget(m_TimerID);
        UIMgr::S().ClosePanelAsUIID(UIID::MaskWithAlphaZeroPanel);
    };
    // Ends a mask that is still up and cancels its timer, which would otherwise close the new one
    // early. With events at 0 and 0.3 seconds, the mask goes at 0.7.
    closeMask();
    UIMgr::S().OpenTopPanel(UIID::MaskWithAlphaZeroPanel);
    m_TimerID = Timer::S().Post2Really({this, closeMask}, kSeconds);
}

} // namespace Moxhaven::Game
