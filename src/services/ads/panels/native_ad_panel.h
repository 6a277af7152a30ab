#pragma once

#include "framework/ui/panels/abstract_panel.h"
#include "services/ads/views/native_ad_view.h"

namespace Brask {

/// A native ad by itself. It is opened with the ad's name and, optionally, whether to load a new one.
class NativeAdPanel : public AbstractPanel {
    COMPONENT(NativeAdPanel, AbstractPanel)

public:
    BackKeyCodeResult OnBackKeyDown() override { return BackKeyCodeResult::BLOCK; }

private:
    void OnPanelOpen(const Args& args) override;

    Ref<NativeAdView> m_NativeAdView;
    FIELDS(m_NativeAdView)
};

/// The node, beside the panels' root, under which native ad handlers live.
struct NativeAdHandlerPanel {
    /// Makes it, unless it exists.
    static void Open();

    static inline Ref<Node> adRoot;
};

} // namespace Brask
