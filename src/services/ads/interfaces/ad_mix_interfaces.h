#pragma once

// Slots for mixed ads, which the mediation SDK lays out over the game's screen.

#include "services/ads/interfaces/ad_full_screen_interface.h"

namespace Brask {

/// How a mixed slot wants its ad to look, and where.
struct AdMixLayout {
    /// In `adMixPos`: the point in `adCustomGrid` is absolute. Any other value is an anchor, numbered like
    /// `AdPosition`.
    static constexpr int CUSTOM_POSITION = -1;

    /// Takes the interface's row of the table of native views, if it has one.
    void ReadLayout(const std::string& interfaceName);

    int adMixPos = 0;
    std::string adStyle;
    std::vector<std::string> adInteractAreas;
    /// In pixels.
    int width = 0, height = 0;
};

class AdMixAdInterface : public AdFullScreenInterface, public AdMixLayout {
public:
    void SyncAdPosition() override;
    void HideAd() override;

private:
    void InitInterfaceView() override { ReadLayout(adInterfaceName()); }
};

/// Loads nothing until it is shown, and then waits up to eight seconds for its ad.
class AdLazyMixAdInterface : public AdInterface, public AdMixLayout {
public:
    /// True even when no unit could be chosen.
    bool ShowAd(const std::string& rewardID) override;
    void SyncAdPosition() override;
    void HideAd() override;
    void OnAdLoad(const TDAdConfig& config) override;
    void OnAdOpen() override;

private:
    void InitInterfaceView() override { ReadLayout(adInterfaceName()); }

    void SelectAd2Show();
    void StartCheckTimeTick();
    void ScheduleCheck();
    void OnCheckCurrentAdStateTick();
    void CleanChecker();

    AdHandler* m_CurrentHandler = nullptr;
    int m_WaitLoadCount = 0, m_CheckTickTimer = -1;
};

} // namespace Brask
