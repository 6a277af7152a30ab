// A transition in which a round opening closes over the screen and opens again.
#pragma once

#include "engine/ui/spotlight.h"
#include "framework/ui/transitions/transition_panel.h"

namespace Brask {

/// A veil with one hole, whose radius is a share of the veil's diagonal. At 0 or less all is covered.
class SwitchAnimShaderEffect : public Spotlight {
    COMPONENT(SwitchAnimShaderEffect, Spotlight)

public:
    void FadeIn(Action callBack);
    void FadeOut(Action callBack);

private:
    void WhenCreated() override { SetRadium(m_Radium); }
    void SetRadium(float radium);

    float m_FadeInDuration = 1, m_FadeOutDuration = 1;
    float m_Radium = 0.5f;

    FIELDS(m_FadeInDuration, m_FadeOutDuration, m_Radium)
};

/// When its template cannot be loaded, the transition goes on without an effect.
class FadeInOutAction : public Object, public ITransitionAction {
public:
    void PrepareTransition() override;
    void TransitionIn(AbstractPanel* previous) override;
    void TransitionOut(AbstractPanel* next) override;
    void OnTransitionDestroy() override;

private:
    void OnEffectLoaded(const Asset& asset);

    std::shared_ptr<ResLoader> m_ResLoader;
    Ref<SwitchAnimShaderEffect> m_Effect;
};

} // namespace Brask
