/*
 * Drives a change of panels as a chain of steps, in which the effect's report that one step is
 * over starts the next. The effect is the request's action or, without one, the panel itself.
 * Normally the screen is covered before the next panel is loaded and opened; with
 * transitionSameTime loading follows preparation directly, and covering and uncovering start
 * together once that panel is open. OnClose clears m_OpenParam, so that a late report finds no
 * request and does nothing.
 */
#include "framework/ui/transitions/transition_panel.h"

#include "engine/animation/tween.h"
#include "engine/ui/image.h"
#include "framework/data/resources/res_loader.h"
#include "framework/ui/manager/ui_mgr.h"

namespace Brask {

void TransitionHelper::OpenParam::Open(EnumKey transitionPanel) const {
    // Copies the request into shared ownership, so a temporary builder may end while the
    // transition runs.
    UIMgr::S().OpenTopPanel(transitionPanel, nullptr, Args{std::make_shared<const OpenParam>(*this)});
}

void TransitionPanel::OnPanelOpen(const Args& args) {
    // Missing arguments, or a first one of another type, give a null request, and the panel closes
    // at once.
    const Request request = m_OpenParam = args.empty() ? nullptr : args[0].TryGet<Request>().value_or(nullptr);
    if (!request) return CloseSelfPanel();
    // Set before preparing, because an effect may report from within PrepareTransition, as the
    // default one does.
    EffectOf(request).transitionHandler = this;
    EffectOf(request).PrepareTransition();
}

void TransitionPanel::OnTransitionPrepareFinish() {
    const Request request = m_OpenParam;
    if (!request) return;
    if (EffectOf(request).transitionSameTime()) return LoadNextPanelRes();
    EffectOf(request).TransitionIn(request->prePanel);
}

void TransitionPanel::OnTransitionInFinish() {
    const Request request = m_OpenParam;
    if (!request) return;
    if (!EffectOf(request).transitionSameTime()) LoadNextPanelRes();
    // A player whose next panel cannot open keeps the previous one.
    const bool nextIsUnknown = request->nextPanelUIID >= 0 && !UIDataTable::Get(request->nextPanelUIID);
    // An id of -1 asks for no next panel and does not count as unknown, so the previous panel can
    // still be closed.
    if (request->needClosePrePanel && !nextIsUnknown) UIMgr::S().ClosePanel(request->prePanel);
}

void TransitionPanel::LoadNextPanelRes() {
    ReleaseLoader();
    const UIData* next = UIDataTable::Get(m_OpenParam->nextPanelUIID);
    if (!next) return OnNextPanelResLoadFinish();

    // The local copy keeps the loader alive should loading finish inside LoadAsync, where the
    // later steps clear the member.
    const ResLoaderPtr loader = m_NextPanelResLoader = ResLoader::Allocate("SwitchAnimPanel");
    UIMgr::CollectDynamicResource(*next, *loader, m_OpenParam->args);
    loader->Add2Load(next->fullPath());
    loader->LoadAsync({this, &TransitionPanel::OnNextPanelResLoadFinish});
}

void TransitionPanel::OnNextPanelResLoadFinish() {
    const Request request = m_OpenParam;
    if (!request) return;
    const int next = request->nextPanelUIID;
    if (next >= 0) UIMgr::S().OpenPanel(next, {this, &TransitionPanel::OnNextPanelOpen}, request->args);
    // An unregistered id, -1 included, has no panel to wait for, so the step runs with null and
    // the screen is still uncovered.
    if (!UIDataTable::Get(next)) OnNextPanelOpen(nullptr);
    EffectOf(request).OnNextPanelReady();
}

void TransitionPanel::OnNextPanelOpen(AbstractPanel* panel) {
    const Request request = m_OpenParam;
    if (!request) return;
    ReleaseLoader();
    m_NextPanel = panel;
    if (EffectOf(request).transitionSameTime()) EffectOf(request).TransitionIn(request->prePanel);
    EffectOf(request).TransitionOut(panel);
}

void TransitionPanel::OnTransitionOutFinish() {
    if (!m_OpenParam) return;
    if (m_NextPanel) m_NextPanel->OnTransitionFinish(true);
    CloseSelfPanel();
}

void TransitionPanel::OnClose() {
    // The request is cleared before the effect is torn down, so a report made during the teardown
    // is ignored.
    if (const Request request = std::exchange(m_OpenParam, nullptr)) EffectOf(request).OnTransitionDestroy();
    m_NextPanel = nullptr;
    ReleaseLoader();
}

void TransitionPanel::ReleaseLoader() {
    if (m_NextPanelResLoader) std::exchange(m_NextPanelResLoader, nullptr)->Recycle2Cache();
}

void ColorFadeTransition::TransitionIn(AbstractPanel*) {
    // Starts from clear, whatever alpha the image had before.
    m_FadeImage->SetAlpha(0);
    Tween::Fade(*m_FadeImage, 1, m_FadeInDuration)
        .SetEase(Ease::Linear)
        .OnComplete({this, &ColorFadeTransition::OnFadeInFinish});
}

void ColorFadeTransition::TransitionOut(AbstractPanel*) {
    Tween::Fade(*m_FadeImage, 0, m_FadeOutDuration)
        .SetEase(Ease::Linear)
        .SetDelay(m_FadeOutDelayTime)
        .OnComplete({this, &ColorFadeTransition::OnFadeOutFinish});
}

} // namespace Brask
