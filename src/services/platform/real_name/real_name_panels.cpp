/*
 * Connects the verification panels to RealNameMgr. The skip and guest-finish panels stay open
 * beneath the form and close when the manager announces a result, while the form itself stores the
 * age band and then tells the manager to go on. Message and tip panels are filled from the
 * arguments they are opened with. Some displays and clicks are reported to analytics once,
 * remembered by markers in Preferences.
 */
#include "services/platform/real_name/real_name_panels.h"

#include "engine/host/application.h"
#include "engine/host/preferences.h"
#include "engine/ui/input_field.h"
#include "engine/ui/widgets.h"
#include "framework/data/language/tr.h"
#include "framework/runtime/events/engine_event_id.h"
#include "framework/ui/messages/float_message.h"
#include "services/platform/analytics/data_analysis_mgr.h"
#include "services/platform/real_name/real_name_mgr.h"
#include "services/platform/real_name/real_name_remote_conf_mgr.h"

namespace Brask {
namespace {

using namespace RealNameHelper;

// The marker is separate from the event because several panels share one event name and differ by
// label. It is stored, so a restart does not report again.
void ReportOnce(const char* marker, const char* event, const Arg& label) {
    if (Preferences::GetInt(marker) >= 1) return;
    DataAnalysisMgr::S().CustomEvent(event, label);
    Preferences::SetInt(marker, 1);
}

void OpenForm() {
    UIMgr::S().OpenTopPanel(EngineUI::RealNameCommitPanel);
}

// Both outcomes close the panel: a verified player and one who goes on as a guest. It is called on
// opening, so the panel itself need not know which button led there.
void CloseOnceSettled(AbstractPage& panel) {
    panel.RegisterEvent(EngineEventID::OnRealNameValid, {&panel, &AbstractPage::CloseSelfPanel});
    panel.RegisterEvent(EngineEventID::OnRealNameCancle, {&panel, &AbstractPage::CloseSelfPanel});
}

} // namespace

void RealNamePanel::OnUIInit() {
    // OnClickAgree is virtual, so in RealNameCommitPanel this same binding runs the form's check
    // instead of opening the form.
    m_BtnAgree->onClick.Add({this, &RealNamePanel::OnClickAgree});
    m_BtnClose->onClick.Add({this, &RealNamePanel::CloseSelfPanel});
}

void RealNamePanel::OnOpen() {
    OpenMask();
    m_TxtContent->SetText(FillPlaces(m_TxtContent->text(), {Tr(Application::PRODUCT_NAME)}));
}

void RealNamePanel::OnClickAgree() {
    OpenForm();
    CloseSelfPanel();
}

void RealNameCommitPanel::OnClickAgree() {
    const std::string number = m_InputCard->text();
    // The name is merely required to be filled in; the number alone is examined. Both failures
    // leave the form open with its input for another try.
    if (m_InputName->text().empty() || number.empty()) return FloatMessage::S().ShowMsg(Tr(REALNAME_NEEDS));
    if (!ValidIDCard(number))
        return UIMgr::S().OpenTopPanel(EngineUI::RealNamePopPanel, nullptr,
                                       {Tr("实名认证失败"), Tr(REALNAME_ID_ERROR), false});

    // The band must be stored before DoConfirmSuccess, which reads it back from Preferences.
    // ValidAge18 also reports to analytics, so it is called once, after the number has passed.
    Preferences::SetInt(REALNAME_STATE_KEY, static_cast<int>(ValidAge18(number)));
    CloseSelfPanel();
    RealNameMgr::S().DoConfirmSuccess();
}

void RealNamePopPanel::OnUIInit() {
    m_BtnAgree->onClick.Add({this, &RealNamePopPanel::OnClickAgree});
    m_BtnBack->onClick.Add({this, &RealNamePopPanel::CloseSelfPanel});
}

void RealNamePopPanel::OnPanelOpen(const Args& args) {
    OpenMask();
    // With fewer than three arguments the texts and buttons stay as they are.
    if (args.size() < 3) return;
    m_TxtTitle->SetText(args[0].ToString());
    m_TxtContent->SetText(args[1].ToString());
    // Exactly one of the two buttons shows: true gives the agreeing one, false the one that goes
    // back.
    m_BtnAgree->SetActive(args.Get<bool>(2));
    m_BtnBack->SetActive(!args.Get<bool>(2));
}

void RealNamePopPanel::OnClickAgree() {
    // The result is ignored, so without a callback the button just closes the box.
    RealNameMgr::S().InvokePopConfirmCallback();
    CloseSelfPanel();
}

void RealNameChildProtectedPanel::OnUIInit() {
    m_CloseBtn->onClick.Add({this, &RealNameChildProtectedPanel::CloseSelfPanel});
}

void RealNameChildProtectedPanel::OnOpen() {
    ReportOnce("RealName_PanelShow_RulesPanel", "RealName_panelShow", "RulesPanel");
}

void RealNameSkipPanel::OnUIInit() {
    m_SkipBtn->onClick.Add({this, &RealNameSkipPanel::OnClickSkip});
    m_ConfirmBtn->onClick.Add(&OpenForm);
    m_ProtectBtn->onClick.Add([] { UIMgr::S().OpenTopPanel(EngineUI::RealNameChildProtectedPanel); });
}

void RealNameSkipPanel::OnOpen() {
    CloseOnceSettled(*this);
    ReportOnce("RealName_PanelShow_Confirm2ndPanel", "RealName_panelShow", "Confirm2ndPanel");
}

void RealNameSkipPanel::OnClickSkip() {
    // Closes first, so the panel is out of the way before the manager opens the guest tip or the
    // notice that time is up.
    CloseSelfPanel();
    RealNameMgr::S().DoConfirmCancle();
}

void RealNameTipPopPanel::OnPanelOpen(const Args& args) {
    const auto textAt = [&args](int index) {
        // A missing argument or one that is not a string becomes empty text, so a title alone also
        // clears the content.
        return index < args.size() ? args[index].TryGet<std::string>().value_or("") : "";
    };
    if (!args.empty()) {
        m_TitleText->SetText(textAt(0));
        m_ContentText->SetText(textAt(1));
    }
    StartRoutine(CloseSoon());
}

Routine RealNameTipPopPanel::CloseSoon() {
    co_await WaitSeconds(2);
    CloseSelfPanel();
}

void RealNameGuestFinishPanel::OnUIInit() {
    m_CloseBtn->onClick.Add({this, &RealNameGuestFinishPanel::CloseSelfPanel});
    m_ConfirmBtn->onClick.Add([] {
        // The panel is not closed here. If the player leaves the form unfinished, the notice is
        // still beneath it.
        OpenForm();
        ReportOnce("RealName_From_ForcePanel_Guest", "RealName_from", "ForcePanel_Guest");
    });
}

void RealNameGuestFinishPanel::OnOpen() {
    CloseOnceSettled(*this);
    // Hidden unless the remote settings allow closing, and so also while no answer has come.
    m_CloseBtn->SetActive(RealNameRemoteConfMgr::S().data().open_guest_close);
}

void RealNameChildWarningPopPanel::OnUIInit() {
    m_CloseBtn->onClick.Add({this, &RealNameChildWarningPopPanel::CloseSelfPanel});
    m_QuiteBtn->onClick.Add([] {
        // Reported before Quit, which saves Preferences and with them the marker just set.
        ReportOnce("RealName_ForceOffline", "RealName_ForceOffline", nullptr);
        RealNameMgr::S().Quit();
    });
}

void RealNameChildWarningPopPanel::OnOpen() {
    m_CloseBtn->SetActive(RealNameRemoteConfMgr::S().data().open_child_close);
}

} // namespace Brask
