// Covering the screen while one panel gives way to the next.
#pragma once

#include "framework/ui/panels/abstract_panel.h"

class Image;

namespace Brask {

/// Runs a transition, and is told by the effect when each step is over.
class ITransitionHandler {
public:
    virtual AbstractPanel& transitionPanel() = 0;
    virtual void OnTransitionPrepareFinish() = 0;
    virtual void OnTransitionInFinish() = 0;
    virtual void OnTransitionOutFinish() = 0;

protected:
    ~ITransitionHandler() = default;
};

/// The look of a transition. As it stands, it finishes each step at once.
class ITransitionAction {
public:
    virtual ~ITransitionAction() = default;

    /// Whether covering and uncovering play together, once the next panel is open.
    virtual bool transitionSameTime() const { return false; }
    virtual void PrepareTransition() { Report(&ITransitionHandler::OnTransitionPrepareFinish); }
    virtual void TransitionIn(AbstractPanel* /*previous*/) { Report(&ITransitionHandler::OnTransitionInFinish); }
    virtual void TransitionOut(AbstractPanel* /*next*/) { Report(&ITransitionHandler::OnTransitionOutFinish); }
    virtual void OnNextPanelReady() {}
    virtual void OnTransitionDestroy() {}

    Ref<ITransitionHandler> transitionHandler;

protected:
    void Report(void (ITransitionHandler::*finished)()) const {
        if (transitionHandler) (transitionHandler.get()->*finished)();
    }
};

namespace TransitionHelper {

/// One request for a transition.
struct OpenParam {
    OpenParam& SetNextPanelUIID(EnumKey uiid) {
        nextPanelUIID = uiid.value();
        return *this;
    }
    OpenParam& SetTransitionAction(std::shared_ptr<ITransitionAction> effect) {
        action = std::move(effect);
        return *this;
    }
    OpenParam& SetNeedClosePrePanel(bool needClose) {
        needClosePrePanel = needClose;
        return *this;
    }
    OpenParam& SetPrePanel(AbstractPanel* panel) {
        prePanel = panel;
        return *this;
    }
    OpenParam& SetOpenParam(Args openArgs) {
        args = std::move(openArgs);
        return *this;
    }
    void Open(EnumKey transitionPanel = EngineUI::TransitionPanel) const;

    Ref<AbstractPanel> prePanel;
    int nextPanelUIID = -1;
    bool needClosePrePanel = false;
    Args args;
    /// Without one, the transition panel is its own effect.
    std::shared_ptr<ITransitionAction> action;
};

inline OpenParam CreateBuilder() {
    return {};
}

} // namespace TransitionHelper

/// Covers, opens the next panel, closes the previous one if asked, uncovers, and closes itself.
class TransitionPanel : public AbstractPanel, public ITransitionHandler, public ITransitionAction {
    COMPONENT(TransitionPanel, AbstractPanel)

public:
    AbstractPanel& transitionPanel() override { return *this; }
    void OnTransitionPrepareFinish() override;
    void OnTransitionInFinish() override;
    void OnTransitionOutFinish() override;

private:
    /// Shared, so that a step can go on using it after the panel has closed under it.
    using Request = std::shared_ptr<const TransitionHelper::OpenParam>;

    void OnPanelOpen(const Args& args) override;
    void OnClose() override;

    ITransitionAction& EffectOf(const Request& request) { return request->action ? *request->action : *this; }
    void LoadNextPanelRes();
    void OnNextPanelResLoadFinish();
    void OnNextPanelOpen(AbstractPanel* panel);
    void ReleaseLoader();

    Request m_OpenParam;
    std::shared_ptr<ResLoader> m_NextPanelResLoader;
    Ref<AbstractPanel> m_NextPanel;
};

/// Fades to a colour and back.
class ColorFadeTransition : public TransitionPanel {
    COMPONENT(ColorFadeTransition, TransitionPanel)

public:
    void TransitionIn(AbstractPanel* previous) override;
    void TransitionOut(AbstractPanel* next) override;

private:
    void OnFadeInFinish() { Report(&ITransitionHandler::OnTransitionInFinish); }
    void OnFadeOutFinish() { Report(&ITransitionHandler::OnTransitionOutFinish); }

    Ref<Image> m_FadeImage;
    float m_FadeInDuration = 0.5f, m_FadeOutDelayTime = 0, m_FadeOutDuration = 1;

    FIELDS(m_FadeImage, m_FadeInDuration, m_FadeOutDelayTime, m_FadeOutDuration)
};

} // namespace Brask
