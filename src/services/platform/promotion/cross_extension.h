#pragma once

// Shows the maker's other apps, as the app-configuration table lists them.

#include "framework/data/tables/app_config_table.h"
#include "framework/ui/panels/abstract_panel.h"

class Button;
class Text;

namespace Brask {

class IUListView;
class NetImageView;

/// One app. A template may leave out any of the widgets.
class CrossExtensionView : public Component {
    COMPONENT(CrossExtensionView, Component)

public:
    /// Null, like an unknown identifier, changes nothing.
    void SetIdentifyer(const TDAppConfigTable::ConfigHandler* data);
    void SetIdentifyer(std::string_view identifyer) { SetIdentifyer(TDAppConfigTable::GetConfigHandler(identifyer)); }

private:
    void WhenCreated() override;
    void UpdateUI();
    void OnClickDownloadButton();

    /// A copy, because a download may replace the table while this is on screen.
    std::optional<TDAppConfigTable::ConfigHandler> m_ConfigHandler;

    OptionalRef<NetImageView> m_IconImage, m_PreviewImage;
    OptionalRef<Text> m_DescLabel, m_NameLabel;
    OptionalRef<Button> m_DownloadButton;
    /// Picks one of the other apps by itself.
    bool m_AutoShow = false;
    FIELDS(m_IconImage, m_PreviewImage, m_DescLabel, m_NameLabel, m_DownloadButton, m_AutoShow)
};

/// A list of them all.
class CrossExtensionPanel : public AbstractPanel {
    COMPONENT(CrossExtensionPanel, AbstractPanel)

private:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;
    void OnCellRenderer(Node& root, int index);

    std::vector<TDAppConfigTable::ConfigHandler> m_HandlerList;

    Ref<IUListView> m_ListView;
    FIELDS(m_ListView)
};

} // namespace Brask
