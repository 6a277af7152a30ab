/*
 * Enters the ad adapters and the ad components in their registries. It must run before
 * AdsMgr::Init, which asks ClassRegistry for each enabled network's adapter by class name and goes
 * on without a network whose class is not found.
 */
#include "services/ads/components.h"

#include "engine/scene/component_registry.h"
#include "framework/runtime/core/class_registry.h"
#include "services/ads/exchange/dsp_ads_adapter.h"
#include "services/ads/mediation/mediation_ads_adapter.h"
#include "services/ads/panels/ad_displayer.h"
#include "services/ads/panels/ad_video_panel.h"
#include "services/ads/panels/native_ad_panel.h"
#include "services/ads/views/ad_banner_view.h"
#include "services/ads/views/ad_mix_views.h"

namespace Brask {

void RegisterAdComponents() {
    ClassRegistry<ISDKAdapter>::Add<DspAdsAdapter, MediationAdsAdapter>();
    ComponentRegistry::Add<AdDisplayer, ADVideoPanel, VideoItem, NativeAdPanel>();
    ComponentRegistry::Add<AdBannerView, AdMixViewView, AdMixViewLazyView, NativeAdView>();
}

} // namespace Brask
