#pragma once

#include "framework/runtime/events/event_system.h"
#include "game/model/event_id.h"

namespace Moxhaven::Game {

class FixedFollowCamera;

/// Turns what happens in the game into the events that start guides, and sets the stage for some of them.
class GuideTriggerEventMgr : public TSingleton<GuideTriggerEventMgr> {
public:
    void Init();

    /// Whether the warehouse's materials are held. If so, its site is made ready, unless it is built already.
    static bool OfferWarehouse();

private:
    /// Whether neither a battle nor another guide has the screen: guides share their panels.
    bool MayStartGuide() const;
    /// Sends the first event of a lesson, or keeps it until the screen is free and those that fell due before it have
    /// started. A lesson waits once, however often it falls due meanwhile.
    void StartLesson(EventID start);
    void Wait(EventID start);
    /// Keeps the lessons on kungfu, arms and challenges to be checked when the screen is free.
    void WaitForTheChecks();
    /// Starts the lessons that have waited, in turn, while the screen stays free. A lesson with a check is checked
    /// again.
    void StartWhatWaited();
    /// At launch: starts each lesson whose moment came in an earlier run and that is not finished.
    void StartWhatIsDue();
    void PostStartWhatWaited();

    void StartGuide_Task1();
    void StartGuide_Task2();
    void UnlockFacility(int key, const Args& args);
    void WareHouseGuide();
    void CheckIsStartGuideKungFuTrigger();
    void CheckIsStartGuideArmorTrigger();
    void CheckIsStartChallengeSystemGuide();
    void OnCharacterUpLevelCallBack();
    void OnUpgradeFacilityCallBack(int key, const Args& args);
    void OnCloseFightingPanelCallBack(int key, const Args& args);
    void OnFinishedClickWuWoodBubbleTrigger1CallBack();
    void OnGuidClickTaskDetailsTrigger1CallBack();
    void OnEnterBattleCallBack() { m_IsInBattleing = true; }
    void OnExitBattleCallBack();
    void OnCloseAllUIPanelCallBack();
    void OnGuideFinishCallBack();

    Ref<FixedFollowCamera> m_FollowCamera;
    bool m_IsFixedCamera = false, m_IsInBattleing = false;
    std::vector<EventID> m_Waiting; ///< First events of lessons that fell due while the screen was taken.
};

} // namespace Moxhaven::Game
