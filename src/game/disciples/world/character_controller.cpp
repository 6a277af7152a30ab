/*
 * Keeps a character's record, figure and state machine in step. `SetState` notes the new state,
 * saves it outside battle and then moves the machine, which the two frame calls drive. Widgets
 * over the head come from the loader's pools and hang on the figure's head anchor, so those pools
 * must be filled before a widget is asked for.
 */
#include "game/disciples/world/character_controller.h"

#include "engine/scene/time.h"
#include "framework/runtime/pools/scene_node_pool_mgr.h"
#include "framework/runtime/timing/call_with_delay.h"
#include "game/disciples/world/character_loader.h"
#include "game/disciples/world/head_widgets.h"
#include "game/tasks/bulletin/sim_game_task.h"
#include "game/tasks/rewards/character_task_reward_bubble.h"
#include "game/tasks/rewards/character_work_reward_pop.h"
#include "guide/engine/guide_mgr.h"

namespace Moxhaven::Game {
namespace {

/// The lesson after which a task's reward may be claimed from its disciples.
constexpr int kTaskRewardGuide = 16;

} // namespace

CharacterController::CharacterController(int id, CharacterView* characterView, CharacterStateID initState,
                                         CharacterCamp camp)
    : m_CharacterModel(id, camp), m_CharacterView(characterView), m_CharacterCamp(camp), m_StateMachine(this) {
    // The order matters: `Init` finds the skeleton and body that the later calls use, and
    // `SetSkin` asks the controller for its camp, so `SetController` has to come first.
    m_CharacterView->Init();
    m_CharacterView->ShowBody();
    m_CharacterView->SetController(this);
    m_CharacterView->SetSkin(m_CharacterModel.GetHeadId());
    // The saved facility is passed along because `SetState` writes it back to the record, where
    // the default would replace it with `None`.
    SetState(initState, m_CharacterModel.GetTargetFacilityType());
}

void CharacterController::SetState(CharacterStateID state, FacilityType targetFacilityType) {
    // The facility is not compared, so asking for the present state with another facility leaves
    // the saved one as it was.
    if (state == m_CurState) return;
    // This holds the state that was asked for: during a patrol `CurState()` says `Patrol` while
    // the machine is in `Wander`.
    m_CurState = state;
    if (state != CharacterStateID::Battle) m_CharacterModel.SetDataState(state, targetFacilityType);
    m_StateMachine.SetCurrentStateByID(state);
    // A patrol has no state of its own, and is seen as strolling, also by one who was not strolling before.
    if (state == CharacterStateID::Patrol && m_StateMachine.currentStateID() != CharacterStateID::Wander)
        m_StateMachine.SetCurrentStateByID(CharacterStateID::Wander);
}

void CharacterController::Update() {
    if (m_CurState != CharacterStateID::Battle) m_StateMachine.UpdateState(Time::deltaTime());
}

void CharacterController::RefreshBattleState() {
    if (m_CurState == CharacterStateID::Battle) m_StateMachine.UpdateState(Time::deltaTime());
}

Vec2 CharacterController::GetPosition() const {
    return m_CharacterView->node().position().xy();
}

void CharacterController::OnEnterBattleField(Vec3 position) {
    // The view notes where the figure stands now, to put it back later. A second entry without an
    // exit would replace that with a place on the battlefield.
    m_CharacterView->OnEnterBattleField(position, m_CharacterCamp);
    SetState(CharacterStateID::Battle);
}

void CharacterController::OnExitBattleField() {
    m_CharacterView->OnExitBattleField();
    SetState(CharacterStateID::Wander);
}

void CharacterController::SetCurTask(SimGameTask* task) {
    m_CurTask = task;
    m_CharacterModel.SetCurTask(task ? task->TaskId() : -1);
}

Ref<Node> CharacterController::Hang(Ref<Node> widget, Vec3 position) const {
    widget->SetParent(&m_CharacterView->HeadAnchor());
    widget->SetPosition(position);
    return widget;
}

void CharacterController::SpawnTaskRewardBubble() {
    if (!GuideMgr::IsGuideFinish(kTaskRewardGuide)) return;
    Hang(CharacterLoader::GetCharacterRewardBubble(), m_CharacterView->GetTaskRewardBubblePos())
        ->GetComponent<CharacterTaskRewardBubble>()
        ->SetController(this);
}

void CharacterController::HideTaskRewardBubble() const {
    if (const auto bubble = m_CharacterView->GetComponentInChildren<CharacterTaskRewardBubble>())
        SceneNodePoolMgr::S().Recycle(&bubble->node());
}

Ref<CharacterWorkTip> CharacterController::SpawnWorkTip() const {
    // A tip that already hangs stays as it is, and null tells the callers to leave it alone.
    if (m_CharacterView->GetComponentInChildren<CharacterWorkTip>()) {
        Log::w("Work tip already added");
        return nullptr;
    }
    const Ref<Node> object = Hang(CharacterLoader::GetCharacterWorkTip(), m_CharacterView->GetHeadPos());
    const auto tip = object->GetComponent<CharacterWorkTip>();
    m_CharacterView->SetWorkTip(tip);
    return tip;
}

void CharacterController::SpawnWorkTipWhenCollectedObj(CollectedObjType type) const {
    if (const auto tip = SpawnWorkTip()) tip->OnGotoCollectObj(type);
}

void CharacterController::SpawnWorkTipWhenWorkInFacility(FacilityType type) const {
    if (const auto tip = SpawnWorkTip()) tip->OnGotoFacilityWork(type);
}

void CharacterController::SpawnWorkProgressBar() const {
    // The view remembers a single bar. An old one goes back to its pool first, or it would stay
    // over the head with nothing left to release it.
    ReleaseWorkProgressBar();
    const Ref<Node> object = Hang(CharacterLoader::GetCharacterWorkProgressBar(), m_CharacterView->GetHeadPos());
    m_CharacterView->SetProgressBar(object->GetComponent<CharacterWorkProgressBar>());
    // This goes through the view, so it works only once the bar has been set there.
    SetWorkProgressPercent(0);
}

void CharacterController::SetWorkProgressPercent(float percent) const {
    m_CharacterView->SetProgressBarPrecent(Clamp01(percent));
}

void CharacterController::SpawnFacilityWorkRewardPop(FacilityType type, int count) const {
    Hang(CharacterLoader::GetCharacterWorkRewardPop(), m_CharacterView->GetHeadPos())
        ->GetComponent<CharacterWorkRewardPop>()
        ->OnGetFacilityWorkReward(type, count);
}

void CharacterController::SpawnCollectedObjWorkReward(RawMaterial material, int count) const {
    Hang(CharacterLoader::GetCharacterWorkRewardPop(), m_CharacterView->GetHeadPos())
        ->GetComponent<CharacterWorkRewardPop>()
        ->OnGetCollectObjWorkReward(material, count);
}

void CharacterController::SpawnCollectedObjWorkRewardWithDelay(RawMaterial material, int count, float delay) const {
    // Material and count are copied for the later call, but the head's position is read only when
    // it runs, so the pop appears where the disciple is by then.
    CustomExtensions::CallWithDelay(*m_CharacterView,
                                    {this, [=, this] { SpawnCollectedObjWorkReward(material, count); }}, delay);
}

} // namespace Moxhaven::Game
