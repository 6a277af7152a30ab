#pragma once

// Elements that have the mediation SDK draw a mixed ad at a point of the screen.

#include "engine/scene/node.h"
#include "services/ads/ad_placement.h"
#include "services/ads/interfaces/ad_mix_interfaces.h"

namespace Brask {

/// The mediation SDK's layouts, for the column LayoutName of the table of native views.
struct AdMixViewStyle {
    static constexpr const char *SMALL = "small", *MEDIUM = "medium", *CUSTOM = "custom";
    static constexpr const char *LARGE_1 = "large1", *LARGE_2 = "large2", *LARGE_3 = "large3", *LARGE_4 = "large4";
};

/// In a position, `x` is in screen pixels, `y` in design pixels, and `pos` is an `AdMixLayout::adMixPos`.
class AbstractAdMixView : public Component {
    COMPONENT(AbstractAdMixView, Component)

public:
    const std::string& adPlacementID() const { return m_AdPlacementName; }
    /// Stays unbound if the placement's first interface is not of the view's kind.
    virtual void BindAdInterface(const std::string& placementID);
    bool IsAdTimeShowable() const { return m_AdPlacement && m_AdPlacement->IsTimeShowAble(); }

    void ShowAd(int x, int y, int pos);
    void SetMixViewAdPosY(int x, int y, int pos);
    virtual void HideAd();

protected:
    /// Null for an interface of another kind.
    virtual AdMixLayout* LayoutOf(AdInterface* adInterface) const = 0;
    virtual void DoShowAd() = 0;

    Ref<AdInterface> m_AdInterface;
    Ref<AdPlacement> m_AdPlacement;

private:
    static int AppropDifferScreenY(int y);
    void Place(int x, int y, int pos);
    void ShowBackground(bool shown);

    OptionalRef<Node> m_ObjViewbg;
    std::string m_AdPlacementName;

    FIELDS(m_ObjViewbg, m_AdPlacementName)
};

/// Tries again a few times when its ad is not ready.
class AdMixViewView : public AbstractAdMixView {
    COMPONENT(AdMixViewView, AbstractAdMixView)

public:
    void BindAdInterface(const std::string& placementID) override;
    void HideAd() override;
    void SetRetryParams(int dur, int count);

private:
    AdMixLayout* LayoutOf(AdInterface* adInterface) const override {
        return dynamic_cast<AdMixAdInterface*>(adInterface);
    }
    void DoShowAd() override;
    void WhenDestroyed() override;
    bool TryShow();

    int m_RetryTimer = -1, m_RetryDuration = 2, m_RetryCount = 2;
};

class AdMixViewLazyView : public AbstractAdMixView {
    COMPONENT(AdMixViewLazyView, AbstractAdMixView)

private:
    AdMixLayout* LayoutOf(AdInterface* adInterface) const override {
        return dynamic_cast<AdLazyMixAdInterface*>(adInterface);
    }
    void DoShowAd() override;
};

} // namespace Brask
