/*
 * Carries out the tutorial's steps: a delay runs out, and then panels open that have the player
 * press, tap or read. MyDelayCommand sends GuideDelayStart with its step's ID, and a
 * DelayedCommand, registered since its own OnStart, compares that ID with its step's and calls
 * Act. TakeNameCommand skips the comparison. Act typically hands its panel an action that finishes
 * the step, and OnFinish closes the panel and unregisters. With a delay of zero the event goes out
 * inside OnStart, so a command that starts later misses it.
 */
#include "guide/game/flow/game_commands.h"

#include "base/text.h"
#include "engine/input/collider.h"
#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "engine/input/pan_zoom.h"
#include "engine/ui/button.h"
#include "framework/data/app/app_loop_mgr.h"
#include "framework/data/language/language_table.h"
#include "framework/runtime/text/helper_parse.h"
#include "framework/runtime/timing/timer.h"
#include "framework/ui/manager/compulsory_panels.h"
#include "framework/ui/manager/ui_mgr.h"
#include "game/facilities/work/click_working_bubble.h"
#include "game/model/event_id.h"
#include "game/shell/camera/main_camera.h"
#include "game/shell/gameplay/gameplay_mgr.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "guide/engine/guide.h"
#include "guide/game/panels/spotlight_panels.h"

namespace Moxhaven::Game {

void MyDelayCommand::SetParam(const Args& pv) {
    DelayTime = Helper::String2Float(TextAt(pv, 0));
}

void MyDelayCommand::OnStart() {
    // The ID is captured by value, so the callback that the timer runs later reads nothing from
    // this command.
    const auto begin = [stepID = guideStep->stepID()] { EventSystem::S().Send(EventID::GuideDelayStart, stepID); };
    if (DelayTime <= 0) return begin();
    UIMgr::S().OpenTopPanel(UIID::GuideMaskPanel);
    // The blocker goes first: a step that ends as it begins has put up the next step's by the time the send returns.
    const auto unblock = [begin] {
        UIMgr::S().ClosePanelAsUIID(UIID::GuideMaskPanel);
        begin();
    };
    Timer::S().Post2Scale(unblock, DelayTime);
}

void DelayedCommand::OnStart() {
    EventSystem::S().Register(EventID::GuideDelayStart, {this, &DelayedCommand::OnDelayStart});
    Log::i("{0} 开始", m_NameInLog);
}

void DelayedCommand::OnDelayStart(int, const Args& args) {
    // An argument of another type gives an empty optional, which equals no step ID, so it ends in
    // the error log just like the ID of another step.
    if (!args.empty() && args[0].TryGet<int>() == guideStep->stepID()) return Act();
    Log::e("不满足条件无法开启{0}", guideStep->stepID());
}

void DelayedCommand::OnFinish(bool) {
    UIMgr::S().ClosePanelAsUIID(m_Panel);
    EventSystem::S().UnRegister(EventID::GuideDelayStart, {this, &DelayedCommand::OnDelayStart});
}

void GuideButtonCommand::SetParam(const Args& pv) {
    m_Finder = FinderAt(pv, 0);
    if (pv.size() > 1) m_NeedClickTime = Helper::String2Int(TextAt(pv, 1));
    // Only the presence of a third parameter counts, whatever its text: even "false" sets the
    // flag.
    m_IsNotForce = pv.size() > 2;
}

void GuideButtonCommand::OnStart() {
    DelayedCommand::OnStart();
    AppLoopMgr::S().onUpdate.Add({this, &GuideButtonCommand::Update});
}

void GuideButtonCommand::Update() {
    // This runs from OnStart on, not from Act, so with zero presses needed a press finishes the
    // step even while the delay is still running. Presses on a compulsory panel are left out.
    if (m_NeedClickTime == 0 && Input::pointerDown() && !IsCompulsoryPanelAt(Input::pointerPosition())) FinishStep();
}

void GuideButtonCommand::Act() {
    const Ref<Node> target = m_Finder ? m_Finder->FindNode() : Ref<Node>();
    const int stepID = guideStep->stepID();
    if (!target) {
        Log::e("引导按钮为空{0}", stepID);
        // Nobody could press a button that was not found, so the step finishes here instead of
        // holding up the tutorial.
        return FinishStep();
    }
    // In this mode m_GuideBtn stays empty and no press is counted; Update ends the step, and
    // OnFinish has no click listener to remove.
    if (m_NeedClickTime == 0)
        return UIMgr::S().OpenPanel(UIID::MyGuidePanel, Args{target, stepID, GuideMethod::NoMessage});
    m_GuideBtn = target->GetOrAddComponent<Button>();
    m_GuideBtn->onClick.Add({this, &GuideButtonCommand::CountPress});
    UIMgr::S().OpenTopPanel(UIID::MyGuidePanel, nullptr, Args{target, stepID, m_IsNotForce, finishAction()});
}

void GuideButtonCommand::CountPress() {
    // If three presses are needed, the first two raise the count to 1 and 2, and the third
    // finishes the step.
    if (++m_ClickTime >= m_NeedClickTime) FinishStep();
}

void GuideButtonCommand::OnFinish(bool forceClean) {
    AppLoopMgr::S().onUpdate.Remove({this, &GuideButtonCommand::Update});
    if (m_GuideBtn) m_GuideBtn->onClick.Remove({this, &GuideButtonCommand::CountPress});
    // A command that is started again has to count its presses from zero.
    m_ClickTime = 0;
    DelayedCommand::OnFinish(forceClean);
}

void NormalTipsCommand::SetParam(const Args& pv) {
    if (pv.empty()) return Log::w("NormalTipsCommand Init With Invalid Param.");
    m_TipsKey = TextAt(pv, 0);
    m_Offset = Helper::String2Vector3(TextAt(pv, 1), '|');
    m_Flip = Helper::String2Bool(TextAt(pv, 2));
}

void NormalTipsCommand::OnStart() {
    EventSystem::S().Register(EventID::OnGuidePanelOpen, {this, &NormalTipsCommand::OnGuidePanelOpen});
}

void NormalTipsCommand::OnFinish(bool) {
    EventSystem::S().UnRegister(EventID::OnGuidePanelOpen, {this, &NormalTipsCommand::OnGuidePanelOpen});
}

void NormalTipsCommand::OnGuidePanelOpen(int, const Args& args) {
    // The tips are placed inside MyGuidePanel, so they wait for its opening event instead of being
    // set in OnStart. Comparing the step ID keeps them off a panel opened for another step.
    const auto panel = UIMgr::S().FindPanel(UIID::MyGuidePanel).As<MyGuidePanel>();
    if (panel && args.Get<int>(0) == guideStep->stepID())
        panel->LocateMyGuideTips(TDLanguageTable::Get(m_TipsKey), m_Offset, m_Flip);
}

void WorldTargetCommand::SetParam(const Args& pv) {
    // The lookup and the camera move happen while the parameters are read, before the step's
    // delay. A failed lookup leaves target empty, and Act then finishes the step.
    target = GameplayMgr::S().node().Find(TextAt(pv, 0));
    if (!target) return Log::e("The guide finds nothing at {0}", TextAt(pv, 0));
    Require(MainGameMgr::S().mainCamera()->GetComponent<PanZoomCamera>()).LookAt(target->position().xy());
}

void GuideClickWorldCommand::SetParam(const Args& pv) {
    WorldTargetCommand::SetParam(pv);
    guideTipsPos = Helper::String2Vector3(TextAt(pv, 1), '|');
    textContentID = TextAt(pv, 2);
    isNotForce = pv.size() > 3;
}

void GuideClickWorldCommand::Ask(Vec3 position, const Action& onTap, bool notForced) const {
    UIMgr::S().OpenPanel(UIID::MaskClickWorldPanel, Args{position, guideTipsPos, textContentID, onTap, notForced});
}

void GuideClickBubbleCommand::ClickBubble() {
    // The bubble is looked up under the pointer, not taken from the target. A tap that hits no
    // bubble clicks nothing, yet still finishes the step, which is why this command can go
    // unforced.
    const Ref<Collider> hit = Collider::AtScreenPoint(Input::pointerPosition(), MaskOf(Layer::Bubble));
    if (const auto bubble = hit ? hit->GetComponent<WorkingBubbleView>() : Ref<WorkingBubbleView>())
        bubble->OnClicked();
    FinishStep();
}

void DialogWithCircleMaskCommand::SetParam(const Args& pv) {
    WorldTargetCommand::SetParam(pv);
    // Entry 0 is the path that the base class has read, so the keys start at 1: a path followed by
    // a and b gives "a,b".
    textContentID = Join(Helper::NewStringList(pv, 1), ",");
}

void DialogWithCircleMaskCommand::ActAt(Vec3 position) {
    UIMgr::S().OpenTopPanel(UIID::StoryWithCircleMaskPanel, nullptr, Args{position, textContentID, finishAction()});
}

void DialogCommand::SetParam(const Args& pv) {
    textContentID = Join(Helper::NewStringList(pv, 0), ",");
}

void DialogCommand::Act() {
    UIMgr::S().OpenPanel(UIID::StoryPanel, Args{textContentID, finishAction()});
}

void TakeNameCommand::Act() {
    UIMgr::S().OpenTopPanel(UIID::SectNamePanel, nullptr, Args{finishAction()});
}

void CharaWordsCommand::SetParam(const Args& pv) {
    if (pv.empty()) Log::w("CharaWordsCommand Init With Invalid Param.");
    // An empty list only causes the warning; it is stored all the same, and the panel opens with
    // it.
    m_Params = pv;
}

void CharaWordsCommand::OnStart() {
    UIMgr::S().OpenTopPanel(UIID::GuideWordsPanel, nullptr, m_Params);
}

void CharaWordsCommand::OnFinish(bool) {
    UIMgr::S().ClosePanelAsUIID(UIID::GuideWordsPanel);
}

void ScreenTouchCommand::OnStart() {
    Gestures::S().onTouchStart.Add({this, &ScreenTouchCommand::OnTouchStart});
}

void ScreenTouchCommand::OnFinish(bool) {
    Gestures::S().onTouchStart.Remove({this, &ScreenTouchCommand::OnTouchStart});
}

void ScreenTouchCommand::OnTouchStart() {
    Log::w("=======screen touched======");
    FinishStep();
}

} // namespace Moxhaven::Game
