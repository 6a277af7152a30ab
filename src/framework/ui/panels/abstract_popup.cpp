/*
 * Ties a popup's mask, close button and closing to the events of its animated base: the button
 * only starts the hiding, and the end of the hiding closes the panel.
 */
#include "framework/ui/panels/abstract_popup.h"

#include "engine/ui/button.h"
#include "framework/data/audio/audio_mgr.h"

namespace Brask {

void AbstractPopup::OnUIInit() {
    Super::OnUIInit();
    if (m_CloseBtn) m_CloseBtn->onClick.Add({this, &AbstractPopup::OnCloseClick});
}

void AbstractPopup::OnOpen() {
    Super::OnOpen();
    OpenMask();
}

void AbstractPopup::OnParamUpdate() {
    if (hasOpen()) OpenMask();
}

void AbstractPopup::OnPanelHideComplete() {
    Super::OnPanelHideComplete();
    // A panel that has been closed meanwhile is not closed a second time.
    if (hasOpen()) CloseSelfPanel();
}

void AbstractPopup::OnCloseClick() {
    AudioMgr::S().PlaySound("Button");
    HideSelfWithAnim();
}

} // namespace Brask
