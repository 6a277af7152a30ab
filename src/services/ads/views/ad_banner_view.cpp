/*
 * Keeps a banner drawn by an SDK aligned with a UI element, converting between screen pixels and
 * dp. ShowAd binds the interface of a placement, computes the corner and asks for the banner,
 * after which the element is resized to match; a load event resizes it again. The flag
 * m_IsShowingAd ties these together: it stops a second request, and without it neither the
 * per-frame move nor the resizing on load takes place.
 */
#include "services/ads/views/ad_banner_view.h"

#include "base/numbers.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_rect.h"
#include "framework/runtime/scene/node_extensions.h"
#include "framework/ui/manager/ui_mgr.h"
#include "services/ads/ads_mgr.h"

namespace Brask {
namespace {

using CustomExtensions::DP2Pixel;
using CustomExtensions::Pixel2DP;

Vec2 ScreenPointOf(const Node& node) {
    const Vec3 position = node.position();
    return UIMgr::S().uiRoot()->uiCamera()->WorldToScreenPoint({position.x, position.y});
}

} // namespace

void AdBannerView::WhenEnabled() {
    if (m_AutoShowOnEnable) ShowAd();
}

void AdBannerView::ShowAd(const std::string& name) {
    const std::string placement = name.empty() ? m_AdPlacementName : name;
    // Also binds again when the last lookup found no interface, so a later call can succeed for
    // the same name.
    if (placement != m_AdPlacementName || !m_AdInterface) BindAdInterface(placement);
    InnerShowAd();
}

void AdBannerView::HideAd() {
    if (m_AdInterface) m_AdInterface->HideAd();
    m_IsShowingAd = false;
}

void AdBannerView::BindAdInterface(const std::string& name) {
    // Hiding and removing the listener must both reach the old interface, so they come before it
    // is replaced. An empty name only detaches, which is what destruction relies on.
    if (m_IsShowingAd) HideAd();
    if (m_AdInterface) m_AdInterface->RemoveAdEventListener(*this);
    m_AdPlacementName = name;
    const TDAdPlacement* row = name.empty() ? nullptr : TDAdPlacementTable::GetData(name);
    m_AdInterface = row ? AdsMgr::S().GetAdInterface(row->adInterface0) : nullptr;
    if (m_AdInterface) m_AdInterface->SetAdEventListener(this);
}

void AdBannerView::InnerShowAd() {
    if (m_IsShowingAd || !m_AdInterface) return;
    // Set before the request, because OnAdLoadEvent ignores a load that arrives while the flag is
    // down.
    m_IsShowingAd = true;
    const Vec2 corner = GetBannerDPPosition();
    AdsMgr::S().ShowBannerAd(m_AdPlacementName, m_AdSize, AdPosition::CustomDefine, TruncateToInt(corner.x),
                             TruncateToInt(corner.y), false);
    SyncViewSize();
}

void AdBannerView::EachFrame() {
    if (!m_IsDynamicPosition || !m_IsShowingAd) return;
    const Vec2 corner = GetBannerDPPosition();
    AdsMgr::S().SetBannerPosition(m_AdPlacementName, AdPosition::CustomDefine, TruncateToInt(corner.x),
                                  TruncateToInt(corner.y));
}

void AdBannerView::OnAdLoadEvent() {
    if (m_IsShowingAd) SyncViewSize();
}

Vec2 AdBannerView::GetBannerDPPosition() const {
    // Brings the layout up to date first; otherwise the position could date from before a pending
    // change.
    UiRect::Of(node()).LayOut();
    const Vec2 centre = ScreenPointOf(m_CenterRoot ? *m_CenterRoot : node());
    // Screen points count upwards from the bottom, dp positions downwards from the top. At 2
    // pixels per dp on a screen 1920 high, a centre at 1500 lies 420 pixels, or 210 dp, below the
    // top; a banner 250 dp high then begins at 85.
    return {Pixel2DP(centre.x) - static_cast<float>(m_AdSize.width) / 2,
            Pixel2DP(Screen::size().y - centre.y) - static_cast<float>(m_AdSize.height) / 2};
}

void AdBannerView::SyncViewSize() {
    const int halfWidth = m_AdSize.width / 2, halfHeight = m_AdSize.height / 2;
    const Vec2 half(DP2Pixel(static_cast<float>(halfWidth)), DP2Pixel(static_cast<float>(halfHeight)));
    UiRect& element = UiRect::Of(node());
    // Takes the point half a banner away from the element's own position and converts it to local
    // units, so the canvas scale is accounted for. Twice its distance from the local origin is the
    // full size.
    const Vec2 corner = element.ScreenToLocalPoint(ScreenPointOf(node()) + half);
    element.SetWidth(std::abs(corner.x) * 2);
    element.SetHeight(std::abs(corner.y) * 2);
}

} // namespace Brask
