/*
 * Turns a described request into the dialog on screen. Show opens the panel through UIMgr with a
 * callback that hands the request to Apply, which fills the widgets and keeps the listeners for
 * the buttons. A click runs its listener through Answer, which then closes the panel unless a
 * newer request was applied meanwhile.
 */
#include "framework/ui/messages/msg_box.h"

#include "engine/ui/widgets.h"
#include "framework/ui/manager/ui_mgr.h"

namespace Brask {

void MsgBox::Show(const MsgBoxRequest& request) {
    // The number is fixed at the call and compared when the panel arrives: if requests 1 and 2 are
    // both waiting, the callback of 1 finds 2 as the latest and does nothing.
    const auto apply = [this, request, number = ++m_LatestRequest](AbstractPanel* opened) {
        auto* panel = dynamic_cast<MsgBoxPanel*>(opened);
        if (panel && number == m_LatestRequest) panel->Apply(request);
    };
    UIMgr::S().OpenTopPanel(EngineUI::MsgBoxPanel, {this, apply});
}

void MsgBoxPanel::OnUIInit() {
    m_CancelButton->onClick.Add({this, &MsgBoxPanel::OnCloseButtonClick});
    m_OkButton->onClick.Add({this, &MsgBoxPanel::OnOkButtonClick});
    m_CenterButton->onClick.Add({this, &MsgBoxPanel::OnOkButtonClick});
}

void MsgBoxPanel::Apply(const MsgBoxRequest& request) {
    ++m_RequestsApplied;
    // The widgets are switched only when the style changes, so a first request with NONE leaves
    // them as the template has them.
    if (std::exchange(m_UIStyle, request.style) != request.style) UpdateStyle();
    m_Title->SetText(request.title);
    m_Context->SetText(request.context);
    m_OkListener = request.okListener;
    m_CancelListener = request.cancelListener;

    const std::string okTitle = request.okButtonTitle.empty() ? "OK" : request.okButtonTitle;
    m_OkButtonText->SetText(okTitle);
    m_CenterButtonText->SetText(okTitle);
    m_CancelButtonText->SetText(request.cancelButtonTitle.empty() ? "Cancel" : request.cancelButtonTitle);
    SetHideMask(request.modal ? PanelHideMask::UnInteractive : PanelHideMask::None);
}

void MsgBoxPanel::UpdateStyle() {
    const bool hasTwoButtons = CheckEnable(MsgBoxUIStyle::ShowTwoButton);
    m_Title->SetActive(CheckEnable(MsgBoxUIStyle::ShowTitle));
    m_Context->SetActive(CheckEnable(MsgBoxUIStyle::ShowContext));
    m_OkButton->SetActive(hasTwoButtons);
    m_CancelButton->SetActive(hasTwoButtons);
    m_CenterButton->SetActive(!hasTwoButtons && CheckEnable(MsgBoxUIStyle::ShowOneButton));
}

bool MsgBoxPanel::CheckEnable(MsgBoxUIStyle mask) const {
    // Every bit of the mask must be set. Default is 11 = 8 + 2 + 1, so it passes for ShowTwoButton
    // (8) and fails for ShowOneButton (4).
    return (static_cast<int>(m_UIStyle) & static_cast<int>(mask)) == static_cast<int>(mask);
}

void MsgBoxPanel::Answer(const Action& listener) {
    const int answered = m_RequestsApplied;
    listener();
    // A box that the listener asked for is this same panel, and has to stay.
    if (m_RequestsApplied == answered) CloseSelfPanel();
}

} // namespace Brask
