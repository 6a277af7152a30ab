/*
 * Darkens the screen around a button or a point of the world, and decides what a press on the
 * target or on the dark does. The base class handles presses on the dark and ends the spotlight on
 * closing. Both panels keep their hand on the target in AfterFrame, which they also call while
 * opening.
 */
#include "guide/game/panels/spotlight_panels.h"

#include "engine/input/collider.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/widgets.h"
#include "framework/data/language/language_table.h"
#include "framework/runtime/timing/timer.h"
#include "game/model/clicked_handler.h"
#include "game/model/event_id.h"
#include "game/shell/widgets/circle_shader_control.h"

namespace Moxhaven::Game {

// World and UI share no coordinates, so the point goes by way of the screen. It needs a main
// camera and a parent rectangle.
void PlaceOverWorld(UiRect& rect, Vec3 worldPosition) {
    const Vec2 onScreen = Require(Camera::Main()).WorldToScreenPoint(worldPosition.xy());
    rect.SetAnchoredPosition(Require(rect.parentRect()).ScreenToLocalPoint(onScreen));
}

void SpotlightPanel::OnClose() {
    m_CircleShaderControl->EndGuide();
}

void SpotlightPanel::LetTheDarkPass(const Action& action) {
    Signal<>& onClick = m_CircleShaderControl->GetComponent<Button>()->onClick;
    // Drops the handler of the previous opening, which would otherwise run as well.
    onClick.Clear();
    if (!action) return;
    Timer::S().Post2Really({this, [this] { canClick = true; }}, 1.0f);
    onClick.Add([this, action] {
        if (canClick) action();
    });
}

void MyGuidePanel::OnPanelOpen(const Args& args) {
    m_TargetRect = args.Get<Ref<Node>>(0)->GetComponent<UiRect>();
    m_Finish = args.size() >= 4 ? args.Get<Action>(3) : nullptr;
    // m_Finish is tested first, so the third argument is read as a flag only when there is a
    // fourth.
    LetTheDarkPass(m_Finish && args.Get<bool>(2) ? m_Finish : nullptr);

    // With exactly three arguments the third is the method, not the flag: {node, 7, NoBlack}
    // chooses the look, while {node, 7, true, action} keeps the panel's own m_GuestMethod.
    const GuideMethod method = args.size() == 3 ? args.Get<GuideMethod>(2) : m_GuestMethod;
    if (method == GuideMethod::NoBlack) {
        m_CircleShaderControl->InitAsNoBlack(m_TargetRect);
    } else {
        m_CircleShaderControl->Init(m_TargetRect);
    }
    m_GuideTips1->SetActive(method != GuideMethod::NoMessage);
    AfterFrame();
    SendEvent(EventID::OnGuidePanelOpen, args.size() > 1 ? args.Get<int>(1) : -1);
}

// m_Finish is emptied as it is called, so the frames that follow cannot finish the step a second
// time.
void MyGuidePanel::AfterFrame() {
    if (m_TargetRect && m_TargetRect->node().activeInHierarchy())
        return m_Hand->SetPosition(m_TargetRect->worldRect().center());
    // The button has gone, and a spotlight on nothing would leave no way on.
    std::exchange(m_Finish, nullptr)();
}

void MyGuidePanel::LocateMyGuideTips(const std::string& guideTips, Vec3 guideTipsPosition, bool isFlip) {
    m_GuideTips1->SetActive(!isFlip);
    m_GuideTips2->SetActive(isFlip);
    (isFlip ? m_GuideTips2 : m_GuideTips1)->SetAnchoredPosition(guideTipsPosition.xy());
    (isFlip ? m_GuideTipsText2 : m_GuideTipsText1)->SetText(guideTips);
}

void MaskClickWorldPanel::OnPanelOpen(const Args& args) {
    m_WorldPosition = args.Get<Vec3>(0);
    // Puts m_TargetRect over the world point before Init makes the spotlight from it.
    AfterFrame();
    m_CircleShaderControl->Init(m_TargetRect);
    if (args.size() > 1) m_GuideTipsTran->SetAnchoredPosition(args.Get<Vec3>(1).xy());
    if (args.size() > 2) m_GuideTipsText->SetText(TDLanguageTable::Get(args.Get<std::string>(2)));

    const Action click{this, &MaskClickWorldPanel::OnClick};
    m_Targetbtn->onClick.Clear();
    if (args.size() > 3) {
        clickAction = args.Get<Action>(3);
        m_Targetbtn->onClick.Add(click);
    }
    LetTheDarkPass(args.size() > 4 && args.Get<bool>(4) ? click : nullptr);
    SendEvent(EventID::InGuideProgress, false);
}

void MaskClickWorldPanel::AfterFrame() {
    // The camera may still be gliding, and the window may change its shape.
    PlaceOverWorld(*m_TargetRect, m_WorldPosition);
    m_Hand->SetPosition(m_TargetRect->worldRect().center());
}

// A press that hits nothing clickable leaves the panel open, so the player can try again.
void MaskClickWorldPanel::OnClick() {
    if (!OnGuideClick()) return;
    SendEvent(EventID::InGuideProgress, true);
    m_Targetbtn->onClick.Clear();
    // The thing clicked, or a listener to the event, may have closed the panel already.
    if (hasOpen()) CloseSelfPanel();
    clickAction();
}

// Tests what lies under the pointer, not at m_WorldPosition. A collider without a click handler
// counts as a miss.
bool MaskClickWorldPanel::OnGuideClick() {
    const Ref<Collider> hit = Collider::AtScreenPoint(Input::pointerPosition(), MaskOf(Layer::Facility, Layer::Bubble));
    const Ref<IClickedHandler> handler = hit ? hit->GetComponent<IClickedHandler>() : Ref<IClickedHandler>();
    if (handler) handler->OnClicked();
    return handler;
}

} // namespace Moxhaven::Game
