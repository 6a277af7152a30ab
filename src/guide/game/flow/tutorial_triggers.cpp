/*
 * Holds the tutorial as a table of beats and registers a trigger creator for each row under the
 * row's name. An event enters a trigger through OnEvent, where Arrive sets the stage and may turn
 * the event away; Stop later sends the row's onStop event. As another row usually waits for that
 * event, the rows are chained through the event bus and not by calls. Where a row sends nothing,
 * the chain ends or GuideTriggerEventMgr takes it up from a game event. That class also answers
 * the order to close all panels and decides whether the warehouse can be offered.
 */
#include "guide/game/flow/tutorial_triggers.h"

#include "framework/runtime/timing/timer.h"
#include "framework/ui/manager/ui_mgr.h"
#include "game/model/event_id.h"
#include "game/model/facility_types.h"
#include "game/model/ui_id.h"
#include "guide/engine/guide_config.h"
#include "guide/engine/triggers.h"
#include "guide/game/flow/guide_trigger_event_mgr.h"

namespace Moxhaven::Game {
namespace {

/// The stage management that a beat does when its event arrives.
enum class Arrival {
    // No event is sent on arrival; the trigger just becomes ready.
    Nothing,
    // The default behaviour in Arrive: apart from Nothing, Mask and UnlockWork, each of these
    // values closes the game panels, whether or not its name says so.
    CloseAll,
    Mask,
    // Differs from MaskThenCloseAll only in the order of the two events.
    CloseAllThenMask,
    MaskThenCloseAll,
    // Closes the panels first, then asks for the bubble over the wood; ShowRockBubble does the
    // same for the rock.
    ShowWoodBubble,
    ShowRockBubble,
    // Unlocks the work system and leaves the open panels alone.
    UnlockWork,
    // Counts only if OfferWarehouse agrees; after that the panels are closed.
    WarehouseReady,
    // Counts once in the life of a trigger, then closes the panels and asks for a visitor.
    FirstVisitor
};

/// One beat of the tutorial: what it waits for, and what it sends on when its step is over.
struct Beat {
    // The key that the factory creates the trigger by, so a renamed row is no longer found under
    // its old name.
    const char* name;
    // The link from the row before: it must equal that row's onStop, or an event sent from
    // elsewhere, for the beat to be reached.
    EventID waitsFor;
    Arrival onArrival;
    // Left empty where the beat sends nothing on. The first recruiting beat is one: the arrival of
    // the character leads on from there.
    std::optional<EventID> onStop = {};
    // Passed to the timer when above 0; at 0 the next event is sent within Stop itself.
    float stopDelay = 0;
    // Set on the two beats for receiving a task reward, whose step ends with the bulletin board to
    // be put away.
    bool stopClosesBoard = false;
};

using enum EventID;
using enum Arrival;

// clang-format off
constexpr Beat kBeats[] = {
    {"DialogTrigger1", OnGuideDialog1, Nothing, OnGuideTakeName},
    {"TakeNameTrigger", OnGuideTakeName, Nothing, OnGuideDialog2},
    {"DialogTrigger2", OnGuideDialog2, Nothing, OnGuideBuildFacilityTrigger1},
    {"BuildFacilityTrigger1", OnGuideBuildFacilityTrigger1, CloseAll, OnGuideBuildFacilityPanelTrigger1},
    {"BuildFacilityPanelTrigger1", OnGuideBuildFacilityPanelTrigger1, Nothing, OnGuideDialog3},
    {"DialogTrigger3", OnGuideDialog3, CloseAll, OnGuideClickLobbyTrigger1},
    {"ClickLobbyTrigger1", OnGuideClickLobbyTrigger1, CloseAllThenMask, OnGuideClickRecruitTrigger1},
    {"LobbyPanelGetCharacterTrigger1", OnGuideClickRecruitTrigger1, Mask},
    {"DialogTrigger4", OnGuideDialog4, CloseAll, OnGuideClickTaskTrigger1},
    {"ClickTaskBtnTrigger1", OnGuideClickTaskTrigger1, ShowWoodBubble, OnFinishedClickWuWoodBubbleTrigger, 0.5f},
    {"ClickTaskDetailsTrigger1", OnGuideClickTaskDetailsTrigger1, Nothing, OnGuideDialog5},
    {"SelectCharacterOnTaskBtnTrigger1", OnGuideSelectCharacterBtnTrigger1, Nothing, OnGuideSelectCharacterPanelTrigger1},
    {"SendCharacterOnTaskTrigger1", OnGuideSendCharacterOnTaskTrigger1, Nothing},
    {"ReceiveTaskRewardBtnTrigger1", OnGuideReceiveTaskRewardBtnTrigger1, Nothing, OnGuideReceiveTaskRewardTrigger1},
    {"ReceiveTaskRewardBtnTrigger2", OnGuideReceiveTaskRewardBtnTrigger2, Nothing, OnGuideReceiveTaskRewardTrigger2},
    {"ReceiveTaskRewardTrigger2", OnGuideReceiveTaskRewardTrigger2, Nothing, OnGuideUnlockKitchen, 0, true},
    {"ReceiveTaskRewardTrigger1", OnGuideReceiveTaskRewardTrigger1, Nothing, OnGuideDialog5, 0, true},
    {"ClickTaskBtnTrigger11", OnGuideReceiveTaskRewardClickBtnTrigger1, Nothing, OnGuideReceiveTaskRewardBtnTrigger1},
    {"ClickTaskBtnTrigger22", OnGuideReceiveTaskRewardClickBtnTrigger2, Nothing, OnGuideReceiveTaskRewardBtnTrigger2},
    {"DialogTrigger5", OnGuideDialog5, CloseAll, OnGuideBuildFacilityTrigger2},
    {"BuildFacilityTrigger2", OnGuideBuildFacilityTrigger2, CloseAll, OnGuideBuildFacilityPanelTrigger2},
    {"BuildFacilityPanelTrigger2", OnGuideBuildFacilityPanelTrigger2, Nothing, OnGuideDialog6},
    {"DialogTrigger6", OnGuideDialog6, CloseAll, OnGuideClickLobbyTrigger2},
    {"ClickLobbyTrigger2", OnGuideClickLobbyTrigger2, CloseAll, OnGuideClickRecruitTrigger2},
    {"LobbyPanelGetCharacterTrigger2", OnGuideClickRecruitTrigger2, Nothing},
    {"DialogTrigger7", OnGuideDialog7, CloseAll, OnCollectStoneTaskTrigger},
    {"ClickTaskBtnTrigger2", OnGuideClickTaskTrigger2, CloseAllThenMask, OnGuideClickTaskDetailsTrigger2},
    {"ClickTaskDetailsTrigger2", OnGuideClickTaskDetailsTrigger2, Mask, OnGuideSelectCharacterTrigger2},
    {"SelectCharacterOnTaskBtnTrigger2", OnGuideSelectCharacterTrigger2, Mask, OnGuideSelectCharacterPanelTrigger2_1},
    {"SelectCharacterPanelTrigger2_1", OnGuideSelectCharacterPanelTrigger2_1, Mask, OnGuideSelectCharacterPanelTrigger2_2},
    {"SelectCharacterPanelTrigger2_2", OnGuideSelectCharacterPanelTrigger2_2, Mask, OnGuideSelectCharacterSureTrigger2},
    {"SelectCharacterSureTrigger2", OnGuideSelectCharacterSureTrigger2, Mask, OnGuideSendCharacterOnTaskTrigger2},
    {"SendCharacterOnTaskTrigger2", OnGuideSendCharacterOnTaskTrigger2, Mask},
    {"KitchenDialogTrigger", OnGuideUnlockKitchen, Nothing, OnGuideBuildKitchen},
    {"BuildFacility_KitchenTrigger", OnGuideBuildKitchen, Nothing, OnGuideBuildKitchenPanel},
    {"BuildFacilityPanel_KitchenTrigger", OnGuideBuildKitchenPanel, Nothing, OnTaskPanelTrigger_IntroduceTrigger, 2},
    {"DialogTrigger8", OnGuideDialog8, UnlockWork, OnGuideSendCharacterWorkTrigger},
    {"SendCharacterWorkTrigger", OnGuideSendCharacterWorkTrigger, Nothing, OnVisitorBtnNormalTipTrigger},
    {"WarehouseDialogTrigger", OnGuideUnlockWarehouse, WarehouseReady, OnGuideBuildWarehouse},
    {"BuildFacility_WarehouseTrigger", OnGuideBuildWarehouse, Nothing, OnGuideBuildWarehousePanel},
    {"BuildFacilityPanel_WarehouseTrigger", OnGuideBuildWarehousePanel, Nothing},
    {"BuildBaicaohuTrigger", OnGuideUnlockBaicaohu, CloseAll},
    {"BuildPracticeFieldTrigger", OnGuideUnlockPracticeField, CloseAll},
    {"BuildKungfuLibraryTrigger", OnGuideUnlockKungfuLibrary, CloseAll},
    {"BuildForgehouseTrigger", OnGuideUnlockForgeHouse, CloseAll},
    {"FoodBuffTrigger", OnCuideKitchenFirstLvUp, CloseAll},
    {"CollectSystemTrigger", OnGuideUnlockCollectSystem, CloseAll, OnCollectSystem_ClickLotusrootTrigger},
    {"SelectCharacterPanelTrigger1", OnGuideSelectCharacterPanelTrigger1, Nothing, OnGuideSelectCharacterSureTrigger1},
    {"SelectCharacterSureTrigger1", OnGuideSelectCharacterSureTrigger1, Nothing, OnGuideSendCharacterOnTaskTrigger1},
    {"CollectStoneTrigger", OnCollectStoneTaskTrigger, ShowRockBubble, OnGuideUnlockKitchen},
    {"CollectStoneProgressTrigger", OnCollectStoneProgressTaskTrigger, Nothing, OnGuideUnlockKitchen},
    {"BuildPracticeFieldEastTrigger", BuildPracticeFieldEastTrigger, Nothing, OnGuideDialog8},
    {"VisitotBtnNormalTipTrigger", OnVisitorBtnNormalTipTrigger, FirstVisitor, OnClickVisitorBtnTrigger},
    {"ClickVisitorBtnTrigger", OnClickVisitorBtnTrigger, Nothing, OnGuideDialog8},
    {"ClickVisitorPanelAcceptBtnTrigger", OnClickVisitorPanelAcceptBtnTrigger, Nothing},
    {"KungFuTrigger_IntroduceTrigger", OnKungFuTrigger_IntroduceTrigger, CloseAllThenMask, OnKungFuTrigger_ClickOpenDisciplePanelTrigger},
    {"KungFuTrigger_ClickOpenDisciplePanelTrigger", OnKungFuTrigger_ClickOpenDisciplePanelTrigger, Mask, OnKungFuTrigger_ChoiceTargetDiscipleTrigger},
    {"KungFuTrigger_ChoiceTargetDiscipleTrigger", OnKungFuTrigger_ChoiceTargetDiscipleTrigger, Mask, OnKungFuTrigger_ClickStudyKungFuTrigger},
    {"KungFuTrigger_ClickStudyKungFuTrigger", OnKungFuTrigger_ClickStudyKungFuTrigger, Mask, OnKungFuTrigger_ChoiceKungFuTrigger},
    {"KungFuTrigger_ChoiceKungFuTrigger", OnKungFuTrigger_ChoiceKungFuTrigger, Mask, OnKungFuTrigger_ConfirmChoiceKungFuTrigger},
    {"KungFuTrigger_ConfirmChoiceKungFuTrigger", OnKungFuTrigger_ConfirmChoiceKungFuTrigger, Mask},
    {"ArmsTrigger_IntroduceTrigger", OnArmsTrigger_IntroduceTrigger, CloseAllThenMask, OnArmsTrigger_ClickOpenDisciplePanelTrigger},
    {"ArmsTrigger_ClickOpenDisciplePanelTrigger", OnArmsTrigger_ClickOpenDisciplePanelTrigger, Mask, OnArmsTrigger_ChoiceTargetDiscipleTrigger},
    {"ArmsTrigger_ChoiceTargetDiscipleTrigger", OnArmsTrigger_ChoiceTargetDiscipleTrigger, Mask, OnArmsTrigger_ClickArmsBtnTrigger},
    {"ArmsTrigger_ClickArmsBtnTrigger", OnArmsTrigger_ClickArmsBtnTrigger, Mask, OnArmsTrigger_ChoiceArmsTrigger},
    {"ArmsTrigger_ChoiceArmsTrigger", OnArmsTrigger_ChoiceArmsTrigger, Mask, OnArmsTrigger_ConfirmChoiceArmsTrigger},
    {"ArmsTrigger_ConfirmChoiceArmsTrigger", OnArmsTrigger_ConfirmChoiceArmsTrigger, Mask},
    {"ChallengeSystemTrigger_IntroduceTrigger", OnChallengeSystemTrigger_IntroduceTrigger, MaskThenCloseAll, OnChallengeSystemTrigger_ClickChallengeBtnTrigger1},
    {"ChallengeSystemTrigger_ClickChallengeBtnTrigger1", OnChallengeSystemTrigger_ClickChallengeBtnTrigger1, Mask, OnChallengeSystemTrigger_ChoiceChallengeObjTrigger},
    {"ChallengeSystemTrigger_ChoiceChallengeObjTrigger", OnChallengeSystemTrigger_ChoiceChallengeObjTrigger, Mask, OnChallengeSystemTrigger_ChoiceChallengeLevelTrigger},
    {"ChallengeSystemTrigger_ChoiceChallengeLevelTrigger", OnChallengeSystemTrigger_ChoiceChallengeLevelTrigger, Mask, OnChallengeSystemTrigger_ClickAcceptChallengeBtnTrigger},
    {"ChallengeSystemTrigger_ClickAcceptChallengeBtnTrigger", OnChallengeSystemTrigger_ClickAcceptChallengeBtnTrigger, Mask, OnChallengeSystemTrigger_ClickAKeyChoiceTrigger},
    {"ChallengeSystemTrigger_ClickAKeyChoiceTrigger", OnChallengeSystemTrigger_ClickAKeyChoiceTrigger, Mask, OnChallengeSystemTrigger_ClickStartChallengeTrigger},
    {"ChallengeSystemTrigger_ClickStartChallengeTrigger", OnChallengeSystemTrigger_ClickStartChallengeTrigger, Mask},
    {"DiscipleAutoWorkTrigger", OnDiscipleAutoWorkTrigger, Nothing, OnGuideClickTaskDetailsTrigger1},
    {"TaskPanelTrigger_IntroduceTrigger", OnTaskPanelTrigger_IntroduceTrigger, CloseAll, OnGuideClickTaskTrigger2},
    {"CollectSystem_ClickLotusrootTrigger", OnCollectSystem_ClickLotusrootTrigger, Nothing},
    {"FoodNotEnoughTrigger_IntroduceTrigger", OnFoodNotEnoughTrigger_IntroduceTrigger, CloseAll, OnFoodNotEnoughTrigger_ClickFoodBtnBrigger},
    {"FoodNotEnoughTrigger_ClickFoodBtnBrigger", OnFoodNotEnoughTrigger_ClickFoodBtnBrigger, Nothing},
};
// clang-format on

class TutorialTrigger : public ListeningTrigger {
public:
    // m_EventID belongs to a base class, so it is set in the body and not in the initialiser list.
    // It is an int there, hence the cast.
    explicit TutorialTrigger(const Beat& beat) : m_Beat(beat) { m_EventID = static_cast<int>(beat.waitsFor); }

    // True from an arrival that counted until Stop.
    bool isReady() override { return m_CanStart; }

    void Stop() override {
        ListeningTrigger::Stop();
        // Reset before the hand-over, so whatever the next event sets off finds this beat no
        // longer ready.
        m_CanStart = false;
        // Done ahead of the hand-over, so the order to close the board is given before the next
        // beat is called up.
        if (m_Beat.stopClosesBoard) UIMgr::S().ClosePanelAsUIID(UIID::BulletinBoardPanel);
        if (!m_Beat.onStop) return;
        // Copies the event and not this, so a delayed hand-over still works if the trigger is gone
        // by then.
        const auto handOver = [next = *m_Beat.onStop] { EventSystem::S().Send(next); };
        if (m_Beat.stopDelay > 0) {
            // ClickTaskBtnTrigger1, for example, has a delay of 0.5: only after it does
            // OnFinishedClickWuWoodBubbleTrigger go out, on which the manager sets up the follow
            // camera.
            Timer::S().Post2Really(handOver, m_Beat.stopDelay);
        } else {
            handOver();
        }
    }

private:
    void OnEvent() override {
        // An arrival that is turned away does not reach the base class and leaves the ready flag
        // as it was, so a later event can still start the beat.
        if (!Arrive()) return;
        // Set before the base class handles the event, so the trigger already reads as ready
        // there.
        m_CanStart = true;
        ListeningTrigger::OnEvent();
    }

    /// False when this arrival does not count.
    bool Arrive() {
        const Arrival arrival = m_Beat.onArrival;
        // Asked before anything is closed, so a refusal leaves the screen as it was. When the
        // event comes from WareHouseGuide the offer has been made already, and repeating it
        // changes nothing.
        if (arrival == WarehouseReady && !GuideTriggerEventMgr::OfferWarehouse()) return false;
        // The exchange returns the old value: false at the first arrival, which goes on, and true
        // at later ones, which stop here. The flag is touched for this kind only, and Stop does
        // not clear it.
        if (arrival == FirstVisitor && std::exchange(m_IsExcuteListener, true)) return false;

        EventSystem& bus = EventSystem::S();
        // The two kinds whose mask comes before any closing; CloseAllThenMask gets its mask in the
        // switch below.
        if (arrival == Mask || arrival == MaskThenCloseAll) bus.Send(OnShowMaskWithAlphaZeroPanel);
        // Written as a list of exceptions, so a new kind of arrival closes the panels unless it is
        // added here.
        if (arrival != Nothing && arrival != Mask && arrival != UnlockWork) bus.Send(OnCloseAllUIPanel);
        // Runs after the closing, so bubbles and visitors are asked for once the order to clear
        // the panels is out. CloseAllThenMask, for instance, skips the first mask line, sends the
        // closing event and then its mask.
        switch (arrival) {
        case CloseAllThenMask: bus.Send(OnShowMaskWithAlphaZeroPanel); break;
        case ShowWoodBubble: bus.Send(OnShowWorkBubble, CollectedObjType::WuWood); break;
        case ShowRockBubble: bus.Send(OnShowWorkBubble, CollectedObjType::QingRock); break;
        case UnlockWork: bus.Send(OnUnlockWorkSystem); break;
        case FirstVisitor: bus.Send(OnCreateVisitor); break;
        // CloseAll, Mask, MaskThenCloseAll and WarehouseReady have done their work above, and
        // Nothing has none.
        default: break;
        }
        return true;
    }

    // Refers to a row of kBeats, which lasts as long as the program. A trigger built from a
    // temporary beat would be left with a dangling reference.
    const Beat& m_Beat;
    // Both belong to the single trigger object: a newly created one starts out not ready and
    // accepts its first visitor again.
    bool m_CanStart = false, m_IsExcuteListener = false;
};

} // namespace

// Has to run before the factory is asked for one of these names.
void RegisterTutorialTriggers() {
    // The loop variable must stay a reference. The creators keep a reference to what it names, and
    // a copy would be gone after its round of the loop.
    for (const Beat& beat : kBeats) {
        // Each call makes a new trigger, so triggers made from the same row share its data but not
        // their flags.
        GuideTriggerFactory::S().RegisterCreator(beat.name,
                                                 [&beat] { return std::make_shared<TutorialTrigger>(beat); });
    }
}

} // namespace Moxhaven::Game
