#pragma once

#include "framework/ui/panels/abstract_panel.h"

#include <map>

class UiAnimation;

namespace Brask {

/// A panel that comes and goes with the `UiAnimation` on its root. Any other animated element in it starts hidden.
class AbstractAnimPanel : public AbstractPanel {
    COMPONENT(AbstractAnimPanel, AbstractPanel)

public:
    /// Only plays the animation: the panel stays open until something closes it, usually `OnPanelHideComplete`.
    void HideSelfWithAnim();
    void ShowSubElements(const std::string& elementName, const Action& callOnComplete = {});
    void HideSubElements(const std::string& elementName, const Action& callOnComplete = {});

protected:
    void OnUIInit() override;
    void OnOpen() override;
    void BeforDestroy() override;

    virtual void OnPanelShowBegin() { Announce(" show in", m_OnShowBeginListener); }
    virtual void OnPanelShowComplete() { Announce(" end in", m_OnShowCompletedListener); }
    virtual void OnPanelHideBegin() { Announce(" show out", m_OnHideBeginListener); }
    virtual void OnPanelHideComplete() { Announce(" end out", m_OnHideCompletedListener); }

    /// Each is called once, by its hook, and then forgotten.
    Action m_OnShowBeginListener, m_OnShowCompletedListener, m_OnHideBeginListener, m_OnHideCompletedListener;

private:
    void AnimEvtIntegration(bool state);
    void Announce(std::string_view step, Action& listener);
    void PlaySubElements(const std::string& elementName, bool show, const Action& callOnComplete);

    std::map<std::string, Action> m_ShowSubElementCalls, m_HideSubElementCalls;
};

} // namespace Brask
