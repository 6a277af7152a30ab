/*
 * Covers the screen by shrinking a round hole in a veil, and uncovers it by growing the hole
 * again. The action loads the veil's template while preparing, places it under the transition
 * panel and reports to the handler when a fade ends. Without a veil it reports at once, so the
 * transition still runs to its end.
 */
#include "framework/ui/transitions/wipe_transition.h"

#include "engine/animation/tween.h"
#include "engine/templates/template.h"
#include "framework/data/resources/res_loader.h"

namespace Brask {
namespace {

// Shares of the veil's diagonal: at 1920 by 1080 the diagonal is about 2203, so 0.46 gives a
// radius of about 1013. The shut value lies below 0, so the hole is gone before closing ends.
constexpr float kOpen = 0.46f, kShut = -0.1f;

} // namespace

void SwitchAnimShaderEffect::FadeIn(Action callBack) {
    SetRadium(kOpen);
    Tween::Value(this, kOpen, kShut, m_FadeInDuration, [this](float radium) {
        SetRadium(radium);
    }).OnComplete(std::move(callBack));
}

void SwitchAnimShaderEffect::FadeOut(Action callBack) {
    SetRadium(kShut);
    Tween::Value(this, kShut, kOpen, m_FadeOutDuration, [this](float radium) { SetRadium(radium); })
        .SetEase(Ease::InQuad)
        .OnComplete(std::move(callBack));
}

void SwitchAnimShaderEffect::SetRadium(float radium) {
    m_Radium = radium;
    const Rect veil = uiRect().rect();
    // At 0 or less the hole is left out altogether, so no circle gets a negative radius.
    SetHoles(radium > 0 ? std::vector{Hole::Circle(veil.center(), radium * veil.size().Length())}
                        : std::vector<Hole>());
}

void FadeInOutAction::PrepareTransition() {
    // Clears the veil and loader of an earlier run, as the same action may be prepared again.
    OnTransitionDestroy();
    const ResLoaderPtr loader = m_ResLoader = ResLoader::Allocate("FadeInOutAnim");
    const ResListener loaded{this, [this](bool, IRes& res) { OnEffectLoaded(res.asset()); }};
    // When the request is not taken, an empty asset leads on without a veil.
    if (!loader->Add2Load("SwitchAnimShaderAnim", loaded)) return OnEffectLoaded({});
    loader->LoadAsync();
}

void FadeInOutAction::OnEffectLoaded(const Asset& asset) {
    if (const auto blueprint = asset.As<Template>(); blueprint && transitionHandler) {
        m_Effect = blueprint->Instantiate(&transitionHandler->transitionPanel().node())
                       ->GetComponent<SwitchAnimShaderEffect>();
    }
    // Reports the end of preparation with or without a veil; the panel waits for this to go on.
    ITransitionAction::PrepareTransition();
}

void FadeInOutAction::TransitionIn(AbstractPanel*) {
    const Action finish{this, [this] { Report(&ITransitionHandler::OnTransitionInFinish); }};
    m_Effect ? m_Effect->FadeIn(finish) : finish();
}

void FadeInOutAction::TransitionOut(AbstractPanel*) {
    const Action finish{this, [this] { Report(&ITransitionHandler::OnTransitionOutFinish); }};
    m_Effect ? m_Effect->FadeOut(finish) : finish();
}

void FadeInOutAction::OnTransitionDestroy() {
    // The veil is destroyed before the loader that brought its template is given back.
    if (m_Effect) std::exchange(m_Effect, nullptr)->node().Destroy();
    if (m_ResLoader) std::exchange(m_ResLoader, nullptr)->Recycle2Cache();
}

} // namespace Brask
