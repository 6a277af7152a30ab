#pragma once

#include "services/ads/interfaces/ad_interface.h"

namespace Brask {

/// A slot for a banner. It loads when it is shown, and turns to the next unit when one fails.
class AdBannerInterface : public AdInterface {
public:
    static constexpr float MAX_DISPLAY_DURATION = 120, REFRESH_DURATION = 30;

    /// True even when no unit could be chosen.
    bool ShowAd(const std::string& rewardID) override;
    void SyncAdPosition() override;
    void HideAd() override;
    void OnAdLoadFailed() override;

    /// Gives up on a unit that is still loading after a few seconds, and chooses afresh after half a minute.
    void StartCheckTimeTick();

private:
    bool isLogEnable() const override { return false; }

    void SelectAd2Show();
    void OnCheckCurrentAdStateTick();

    AdHandler* m_CurrentHandler = nullptr;
    int m_RefreshTickTimer = -1, m_CheckTickTimer = -1;
    bool m_IsBannerShow = false;
};

} // namespace Brask
