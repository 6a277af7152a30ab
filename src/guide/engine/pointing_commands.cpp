/*
 * Carries out guide steps that work on one UI node: waiting for its click, letting presses through
 * to it alone, or laying a highlight or a hand over it. The node is looked up in OnStart and not
 * when the parameters are read, so it has to exist only by then. Listeners, timers and components
 * that OnStart adds are taken away again in OnFinish, while an overlay may outlive a normal finish
 * if the second parameter says so.
 */
#include "guide/engine/pointing_commands.h"

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_events.h"
#include "framework/data/app/app_loop_mgr.h"
#include "framework/runtime/text/helper_parse.h"
#include "framework/runtime/timing/timer.h"
#include "framework/ui/manager/compulsory_panels.h"
#include "framework/ui/manager/ui_mgr.h"
#include "guide/engine/overlay_panels.h"

#include <algorithm>

namespace Brask {

void ButtonCommand::OnStart() {
    const Ref<Node> target = FindTarget();
    m_TargetButton = target ? target->GetComponent<Button>() : Ref<Button>();
    if (m_TargetButton) m_TargetButton->onClick.Add({this, &ButtonCommand::FinishStep});
}

void ButtonCommand::OnFinish(bool) {
    // The exchange empties the member before the listener is removed, so a repeated finish, or one
    // after a start that found no button, does nothing.
    if (m_TargetButton) std::exchange(m_TargetButton, nullptr)->onClick.Remove({this, &ButtonCommand::FinishStep});
}

void ButtonHackCommand::OnStart() {
    if (const Ref<Node> target = FindTarget()) LetPressesReachOnly(target);
}

// With the panels made uninteractive, the target gets its pointer events from Update, which reads
// the raw input each frame and sends them on by hand. Clearing m_HasDown means that a press begun
// before this point cannot end as a tap.
void ButtonHackCommand::LetPressesReachOnly(Ref<Node> target) {
    m_TargetButton = std::move(target);
    m_HasDown = false;
    UIMgr::S().SetTopPanelHideMask(PanelHideMask::UnInteractive);
    AppLoopMgr::S().onUpdate.Add({this, &ButtonHackCommand::Update});
}

void ButtonHackCommand::OnFinish(bool) {
    UIMgr::S().SetTopPanelHideMask(PanelHideMask::None);
    AppLoopMgr::S().onUpdate.Remove({this, &ButtonHackCommand::Update});
}

void ButtonHackCommand::Update() {
    if (!m_TargetButton) return;
    if (Input::pointerDown() && CheckIsTouchInTarget()) {
        m_HasDown = true;
        UiEvents::SendPointerDown(*m_TargetButton);
    }
    // The exchange clears the flag at the release, so one press gives at most one tap. The target
    // receives its pointer-up even if the pointer has slid off it, which ends its pressed state,
    // but a tap needs both the press and the release to be on it.
    if (Input::pointerUp() && std::exchange(m_HasDown, false)) {
        UiEvents::SendPointerUp(*m_TargetButton);
        if (CheckIsTouchInTarget()) OnTargetTapped(*m_TargetButton);
    }
}

void ButtonHackCommand::OnTargetTapped(Node& target) {
    // The click goes out after FinishStep, so its handlers run once the step has been told to
    // finish.
    FinishStep();
    UiEvents::SendClick(target);
}

bool ButtonHackCommand::CheckIsTouchInTarget() {
    if (IsCompulsoryPanelAt(Input::pointerPosition())) return false;
    const Ref<Raycaster> raycaster = m_TargetButton->GetComponentInParent<Raycaster>();
    if (!raycaster) return false;
    // Whatever lies over the target, such as a veil, does not keep the press from it. The first hit that counts,
    // from the front, decides: the skip button reads whether it was its own node.
    const std::vector<Node*> hits = raycaster->RaycastAll(Input::pointerPosition());
    return std::ranges::any_of(hits, [this](const Node* hit) { return IsHitWhiteObject(*hit); });
}

bool OverlayCommand::ReadParam(const Args& pv, std::string_view nameInWarning) {
    if (pv.empty()) {
        Log::w("{0} Init With Invalid Param.", nameInWarning);
        return false;
    }
    NodeCommand::SetParam(pv);
    if (pv.size() > 1) m_NeedClose = Helper::String2Bool(TextAt(pv, 1));
    return true;
}

void OverlayCommand::CloseOverlay(EnumKey uiID, bool forceClean) const {
    // A forced clean-up overrides the parameter: with m_NeedClose false, the panel survives a
    // normal finish but not a forced one.
    if (m_NeedClose || forceClean) UIMgr::S().ClosePanelAsUIID(uiID);
}

void HighlightUICommand::OnStart() {
    const Ref<Node> target = FindTarget();
    if (!target) return;
    const Ref<Canvas> own = target->GetComponent<Canvas>();
    // The order must be read before GetOrAddComponent, after which an added canvas can no longer
    // be told from the node's own. OnFinish takes -1 as the sign to destroy the canvas.
    m_CanvasPreSortingOrder = own ? own->order : -1;
    m_Canvas = target->GetOrAddComponent<Canvas>();

    if (!target->PeekComponent<Raycaster>()) {
        // Only a raycaster added here is remembered, so OnFinish leaves one that the node already
        // had in place.
        m_AddedRaycaster = target->AddComponent<Raycaster>();
        if (const auto page = target->GetComponentInParent<AbstractPage>())
            UIMgr::S().SetPanelStateDirtyByPanelId(page->panelID());
    }
    // The mask panel calls this when it opens and again whenever its sorting layer is updated, so
    // m_PanelOrder keeps up with it. If the mask moves to order 200, the node's canvas goes to
    // 201.
    const HighlightMaskPanel::OrderListener follow{this, [this](int order) {
                                                       m_PanelOrder = order;
                                                       StayAboveMask();
                                                   }};
    UIMgr::S().OpenTopPanel(EngineUI::HighlightMaskPanel, nullptr, Args{follow});
    // A re-sort of the node's own panel puts its canvases back in line.
    m_Timer = Timer::S().Post2Scale({this, &HighlightUICommand::StayAboveMask}, 0.1f, -1);
}

void HighlightUICommand::StayAboveMask() {
    if (!m_Canvas) return;
    m_Canvas->overrideSorting = true;
    m_Canvas->order = m_PanelOrder + 1;
}

void HighlightUICommand::OnFinish(bool forceClean) {
    CloseOverlay(EngineUI::HighlightMaskPanel, forceClean);
    Timer::CancelAndForget(m_Timer);
    // At once: the next step may highlight the same node in this very frame.
    if (m_AddedRaycaster) m_AddedRaycaster->DestroyImmediate();
    // Once m_Canvas is empty, a late call of StayAboveMask returns at once and cannot overwrite
    // the order restored below.
    const Ref<Canvas> canvas = std::exchange(m_Canvas, nullptr);
    if (canvas) canvas->order = m_CanvasPreSortingOrder;
    if (canvas && m_CanvasPreSortingOrder < 0) canvas->DestroyImmediate();
}

void GuideHandCommand::SetParam(const Args& pv) {
    // The offset is read only if ReadParam accepted the list and a third entry exists; otherwise
    // m_Offset keeps its value.
    if (ReadParam(pv, "GuideHandCommand") && pv.size() > 2) m_Offset = Helper::String2Vector3(TextAt(pv, 2), '|');
}

void GuideHandCommand::OnStart() {
    if (const Ref<Node> target = FindTarget())
        UIMgr::S().OpenTopPanel(EngineUI::GuideHandPanel, nullptr, Args{target, m_Offset});
}

void GuideHandCommand::OnFinish(bool forceClean) {
    CloseOverlay(EngineUI::GuideHandPanel, forceClean);
}

void SkeletonHandCommand::OnStart() {
    if (!FindTarget()) Log::w("======transform is null=======");
}

} // namespace Brask
