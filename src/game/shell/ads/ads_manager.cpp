/*
 * Plays rewarded ads and reports whether one is ready, passing both requests on to
 * `CustomExtensions`. The check without a name also shows the player a message when there is no
 * ad.
 */
#include "game/shell/ads/ads_manager.h"

#include "framework/data/language/language_table.h"
#include "framework/ui/messages/float_message.h"
#include "services/ads/ad_shortcuts.h"

namespace Moxhaven::Game {
namespace {

// Used for playing and for checking alike, so that the answer is about the same ad interface that
// `PlayRewardAD` uses.
constexpr const char* kRewardInterface = "Reward0";
constexpr const char* kRewardPlacement = "MainReward";

} // namespace

void AdsManager::PlayRewardAD(const std::string& tag, Run<bool> LookADSuccessCallBack) {
    CustomExtensions::PlayAd(tag, std::move(LookADSuccessCallBack), nullptr, kRewardInterface, kRewardPlacement);
}

bool AdsMgrExtend::CheckAdsIsReady() const {
    return AdsIsReadyByName(kRewardInterface);
}

bool AdsMgrExtend::AdsIsReadyByName() const {
    const bool ready = CheckAdsIsReady();
    if (!ready) FloatMessage::S().ShowMsg(TDLanguageTable::Get("NoAdWarning"));
    return ready;
}

bool AdsMgrExtend::AdsIsReadyByName(const std::string& name) const {
    return CustomExtensions::IsAdReady(name);
}

} // namespace Moxhaven::Game
