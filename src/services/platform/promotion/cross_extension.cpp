/*
 * Fills the widgets of one app's view and a list of such views from the app-configuration table.
 * Data reaches a view through SetIdentifyer, which stores a copy and then calls UpdateUI; the
 * panel calls it for each cell that the list asks it to render.
 */
#include "services/platform/promotion/cross_extension.h"

#include "engine/ui/widgets.h"
#include "framework/data/images/net_image_view.h"
#include "framework/ui/lists/list_view.h"
#include "services/platform/social/store_links.h"

namespace Brask {

void CrossExtensionView::WhenCreated() {
    if (m_DownloadButton) m_DownloadButton->onClick.Add({this, &CrossExtensionView::OnClickDownloadButton});
    if (m_AutoShow) SetIdentifyer(TDAppConfigTable::GetRandomExtensionConfig());
}

void CrossExtensionView::SetIdentifyer(const TDAppConfigTable::ConfigHandler* data) {
    // Setting the app that is already shown does no work, so its images are not requested again.
    if (!data || (m_ConfigHandler && m_ConfigHandler->identifier == data->identifier)) return;
    m_ConfigHandler = *data;
    UpdateUI();
}

void CrossExtensionView::UpdateUI() {
    // Relies on m_ConfigHandler being set, which SetIdentifyer, the one caller, does first.
    if (m_IconImage) m_IconImage->SetImageUrl(m_ConfigHandler->icon());
    if (m_PreviewImage) m_PreviewImage->SetImageUrl(m_ConfigHandler->preview_image());
    if (m_DescLabel) m_DescLabel->SetText(m_ConfigHandler->desc());
    if (m_NameLabel) m_NameLabel->SetText(m_ConfigHandler->name());
}

void CrossExtensionView::OnClickDownloadButton() {
    if (m_ConfigHandler) OpenAppDownloadUrl(&*m_ConfigHandler);
}

void CrossExtensionPanel::OnUIInit() {
    m_ListView->SetCellRenderer({this, &CrossExtensionPanel::OnCellRenderer});
}

void CrossExtensionPanel::OnPanelOpen(const Args&) {
    // The list is stored before the count is announced, since OnCellRenderer indexes into it.
    m_HandlerList = TDAppConfigTable::GetConfigHandlerList();
    m_ListView->SetDataCount(static_cast<int>(m_HandlerList.size()));
}

void CrossExtensionPanel::OnCellRenderer(Node& root, int index) {
    if (const auto view = root.GetComponent<CrossExtensionView>()) view->SetIdentifyer(&m_HandlerList.at(index));
}

} // namespace Brask
