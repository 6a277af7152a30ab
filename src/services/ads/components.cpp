#include "services/ads/components.h"

#include "engine/scene/component_registry.h"
#include "framework/runtime/core/class_registry.h"
#include "services/ads/exchange/dsp_ads_adapter.h"
#include "services/ads/mediation/mediation_ads_adapter.h"
#include "services/ads/panels/ad_displayer.h"

namespace Brask {

void RegisterAdComponents() {
    ClassRegistry<ISDKAdapter>::Add<DspAdsAdapter, MediationAdsAdapter>();
    ComponentRegistry::Add<AdDisplayer>();
}

} // namespace Brask
