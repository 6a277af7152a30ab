/*
 * Opens a native ad from the panel's arguments, closing the panel at once when there are none, and
 * makes the handlers' shared node on first demand.
 */
#include "services/ads/panels/native_ad_panel.h"

#include "framework/ui/manager/ui_mgr.h"

namespace Brask {

void NativeAdPanel::OnPanelOpen(const Args& args) {
    if (args.empty()) return CloseSelfPanel();
    // A missing second argument counts as true, so a name alone also loads a new ad.
    m_NativeAdView->ShowAd(args[0].TryGet<std::string>().value_or(""), args.size() < 2 || args.Get<bool>(1));
}

void NativeAdHandlerPanel::Open() {
    if (adRoot) return;
    adRoot = Node::Create("NativeAdHandler", UIMgr::S().uiRoot()->panelRoot()->parent());
    UiRect::Of(*adRoot);
}

} // namespace Brask
