#pragma once

#include "services/ads/interfaces/ad_interface.h"
#include "services/ads/interfaces/ad_waterfall.h"

namespace Brask {

/// A slot for interstitials or rewarded videos, kept filled by one waterfall for each network.
class AdFullScreenInterface : public AdInterface {
public:
    void PreLoadAd() override;
    /// Shows the most valuable unit that is ready and willing.
    bool ShowAd(const std::string& rewardID) override;
    void OnAdLoad(const TDAdConfig& config) override;

    /// Made on first use. Null for an adapter that registered after this interface was built.
    AdWaterfall* GetAdWaterfall(IAdAdapter* adapter);
    int GetAlreadyLoadCount() const;
    /// How many loaded units are worth at least `ecpm`.
    int CalcualteHandlerSortInLoadedAd(int ecpm) const;

private:
    void BeforeAdHandlerInit() override;
    void ProcessNewAdHandler(AdHandler& handler) override;
    void AfterAdHandlerInit() override;

    /// By the adapter's `platformIndex`.
    std::vector<std::unique_ptr<AdWaterfall>> m_AdWaterfalls;
};

} // namespace Brask
