#pragma once

#include "framework/ui/panels/abstract_anim_panel.h"

class Button;

namespace Brask {

/// What nearly every popup does: it dims what is below, hides when its close button is tapped, and closes once hidden.
class AbstractPopup : public AbstractAnimPanel {
    COMPONENT(AbstractPopup, AbstractAnimPanel)

protected:
    void OnUIInit() override;
    void OnOpen() override;
    /// Opening an open popup lifts it, and the mask has to follow.
    void OnParamUpdate() override;
    void OnPanelHideComplete() override;
    /// Clicks and hides.
    virtual void OnCloseClick();

    OptionalRef<Button> m_CloseBtn;

    FIELDS(m_CloseBtn)
};

} // namespace Brask
