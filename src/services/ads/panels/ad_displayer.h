#pragma once

#include "engine/ui/widgets.h"
#include "framework/ui/panels/abstract_panel.h"
#include "services/ads/ad_placement.h"
#include "services/ads/interfaces/ad_interface.h"

namespace Brask {

/// Serves one request for a full-screen ad: checks the placement, waits for a load if it may, shows the ad, perhaps
/// follows it with a second, and reports one result as it closes.
///
///     AdDisplayer::Builder().SetPlacementID("MainReward").SetOnAdShowResultCallback(onResult).Show("AddFood");
class AdDisplayer : public AbstractPanel, private IAdInterfaceEventListener {
    COMPONENT(AdDisplayer, AbstractPanel)

public:
    using AdShowResultDelegate =
        Delegate<void(bool isShowSuccess, bool isRewardSuccess, bool isClickAd, const std::string& rewardID)>;

    class AdDisplayerBuilder {
    public:
        AdDisplayerBuilder& SetPlacementID(std::string id) { return With(m_PlacementID, std::move(id)); }
        AdDisplayerBuilder& SetRewardID(std::string id) { return With(m_RewardID, std::move(id)); }
        /// Even in no-ads mode.
        AdDisplayerBuilder& SetForceShow(bool force) { return With(m_ForceShow, force); }
        AdDisplayerBuilder& SetOnAdShowResultCallback(AdShowResultDelegate callback) {
            return With(m_OnAdShowResultCallback, std::move(callback));
        }
        /// `tag` names the place in the game, for analytics. An unusable placement is logged, and gives no callback.
        void Show(std::string tag);

        const std::string& adTag() const { return m_AdTag; }
        const std::string& rewardID() const { return m_RewardID; }
        bool forceShow() const { return m_ForceShow; }
        const AdShowResultDelegate& onAdShowResultCallback() const { return m_OnAdShowResultCallback; }
        const TDAdPlacement* placementData() const;
        std::string GetAdInterfaceName(int index) const;
        static constexpr int GetAdInterfaceCount() { return 2; }

    private:
        template <class T>
        AdDisplayerBuilder& With(T& field, T value) {
            field = std::move(value);
            return *this;
        }

        std::string m_PlacementID, m_RewardID, m_AdTag;
        AdShowResultDelegate m_OnAdShowResultCallback;
        bool m_ForceShow = false;
    };

    static AdDisplayerBuilder Builder() { return {}; }

private:
    void OnOpen() override;
    void OnPanelOpen(const Args& args) override;
    void EachFrame() override;
    void OnClose() override;
    void BeforDestroy() override;

    void OnAdLoadEvent() override;
    void OnAdLoadFailedEvent() override { OnAdLoadEvent(); }
    void OnAdRewardEvent() override;
    void OnAdClickEvent() override { m_IsClickAd = true; }
    void OnAdCloseEvent() override;
    std::string adPlacementID() const override { return m_Placement ? m_Placement->data().id : ""; }

    std::string currentAdName() const { return m_Builder ? m_Builder->GetAdInterfaceName(m_AdIndex) : ""; }
    void FinishWithoutAd(bool rewarded);
    void TryCloseSelfPanel();
    void ShowAD();
    /// True when an ad was shown, or is waited for.
    bool ShowFullAd(const std::string& name);
    bool ShowReadyAd(AdInterface& ad);
    void BindAdInterface(AdInterface* ad);
    bool CheckSecInterShow() const;

    void StartWaitAdLoading(int seconds);
    void OnWaitTimeTick();
    void CancelWaitAdLoading();

    void CustomAdTag(const std::string& state) const;
    void CustomAdTag_RequestClick() const;
    void CustomAdTag_Complex(const std::string& state) const;

    Ref<Node> m_LoadingRoot;
    Ref<Image> m_MaskImg;

    std::optional<AdDisplayerBuilder> m_Builder;
    Ref<AdPlacement> m_Placement;
    Ref<AdInterface> m_AdInterface;
    /// Which of the placement's interfaces is in play, and which was shown last.
    int m_AdIndex = -1, m_ShownIndex = -1;
    int m_WaitTimer = -1, m_WaitPeriods = 0;
    bool m_IsShowSuccess = false, m_IsRewardSuccess = false, m_IsClickAd = false;
    /// The panel closes in its next frame.
    bool m_IsFinish = false;

    FIELDS(m_LoadingRoot, m_MaskImg)
};

} // namespace Brask
