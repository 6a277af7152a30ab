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
    /// Guides share their panels, so one that could start waits for another to leave the screen, as for a battle to
    /// end.
    bool MayStartGuide() const;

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
};

} // namespace Moxhaven::Game
