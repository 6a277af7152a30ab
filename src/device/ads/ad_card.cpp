/*
 * Shows the ad card as an overlay, fills its bar while it plays, and tells the owner whether it
 * was watched. Skipping closes it as unwatched; once the bar is full, the close button and the
 * back key close it as watched.
 */
#include "device/ads/ad_card.h"

#include "device/overlay.h"
#include "engine/animation/tween.h"
#include "engine/ui/widgets.h"

namespace Device {
namespace {

constexpr float kPlaySeconds = 3;

void SetShown(const Overlay& card, std::string_view part, bool shown) {
    card.node().FindByName(part)->SetActive(shown);
}

} // namespace

void AdCard::Show() const {
    Overlay& card = Overlay::Show("AdCard");
    for (const char* part : {"RewardNote", "Collect"}) SetShown(card, part, offersReward);
    SetShown(card, "Dismiss", !offersReward);

    // `onClosed` is copied, because the AdCard may be a temporary that is gone long before a
    // button is pressed.
    const auto closeAs = [&card, onClosed = onClosed](bool watched) {
        return [&card, onClosed, watched] {
            card.onBack = nullptr;
            // An inactive node is how `finish` knows that the card was closed before the bar was
            // full.
            card.node().SetActive(false);
            card.Close();
            onClosed(watched);
        };
    };
    card.OnClick("Picture", onClicked);
    card.OnClick("SkipBtn", closeAs(false));
    card.OnClick("CloseBtn", closeAs(true));

    const Ref<Image> bar = card.node().FindByName("Fill")->GetComponent<Image>();
    const auto finish = [&card, close = closeAs(true)] {
        if (!card.node().activeSelf()) return;
        SetShown(card, "SkipBtn", false);
        SetShown(card, "CloseBtn", true);
        card.onBack = close; // Only now: a stray back key must not cost the reward.
    };
    // Linear, so the bar shows the share of time played: half full after 1.5 seconds.
    Tween::Value(&card, 0.0f, 1.0f, kPlaySeconds, [bar](float played) { bar->SetFillAmount(played); })
        .SetEase(Ease::Linear)
        .SetUnscaled()
        .OnComplete({&card, finish});
}

} // namespace Device
