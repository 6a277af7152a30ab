/*
 * Runs the load of a native ad and passes its text, icon and cover events on to the bound views.
 * The text alone makes the ad Loaded.
 */
#include "services/ads/handlers/native_ad_handler.h"

namespace Brask {

void NativeAdHandler::LoadAd() {
    CleanCurrentAD();
    m_AdState = AdState::Loading;
    LoadAdInner();
}

void NativeAdHandler::Bind(const Listener& textLoadL, const Listener& iconLoadL, const Listener& coverImageL) {
    ++m_RefCount;
    On_AdTextLoadFinish.Add(textLoadL);
    On_AdIconLoadFinish.Add(iconLoadL);
    On_AdCoverImageLoadFinsh.Add(coverImageL);
}

void NativeAdHandler::UnBind(const Listener& textLoadL, const Listener& iconLoadL, const Listener& coverImageL) {
    // Falls whether or not the listeners were bound, so each call must pair with one Bind.
    --m_RefCount;
    On_AdTextLoadFinish.Remove(textLoadL);
    On_AdIconLoadFinish.Remove(iconLoadL);
    On_AdCoverImageLoadFinsh.Remove(coverImageL);
}

void NativeAdHandler::OnTextLoadFinish() {
    // Set before the signal, so that a listener asking for adState sees Loaded.
    m_AdState = AdState::Loaded;
    On_AdTextLoadFinish(*this);
}

} // namespace Brask
