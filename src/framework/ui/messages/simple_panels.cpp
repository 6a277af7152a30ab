/*
 * Gives the quit dialog and the toast their behaviour: the dialog asks for the banner to be hidden
 * while it is open and can be left by the cancel button or the back key, and the toast closes
 * itself once its time is up.
 */
#include "framework/ui/messages/simple_panels.h"

#include "engine/host/application.h"
#include "engine/scene/time.h"
#include "engine/ui/widgets.h"
#include "framework/runtime/events/engine_event_id.h"

namespace Brask {

void ExitPanel::OnUIInit() {
    m_OkButton->onClick.Add({this, &ExitPanel::OnClickOKButton});
    m_CancelButton->onClick.Add({this, &ExitPanel::CloseSelfPanel});
}

void ExitPanel::OnOpen() {
    SendEvent(EngineEventID::OnNeedHideBanner);
}

void ExitPanel::OnClose() {
    SendEvent(EngineEventID::OnNeedShowBanner);
}

void ExitPanel::OnClickOKButton() {
    Application::Quit();
}

BackKeyCodeResult ExitPanel::OnBackKeyDown() {
    CloseSelfPanel();
    return BackKeyCodeResult::PROCESS_AND_BLOCK;
}

void ToastPanel::OnPanelOpen(const Args& args) {
    // Restarts the count, as a reopened toast would otherwise close too early.
    m_Time = 0;
    m_Content->SetText(args[0].TryGet<std::string>().value_or(""));
}

void ToastPanel::EachFrame() {
    if (!hasOpen()) return;
    m_Time += Time::deltaTime();
    if (m_Time > 1) CloseSelfPanel();
}

} // namespace Brask
