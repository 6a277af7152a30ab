/*
 * Sends review requests through a handler chosen once, when the singleton starts. The handler that
 * does nothing is there from construction, so calls need no null check on any channel.
 */
#include "services/platform/social/rate_mgr.h"

#include "engine/bridge/android.h"
#include "framework/runtime/core/log.h"
#include "framework/ui/manager/ui_mgr.h"
#include "services/platform/social/social_mgr.h"
#include "services/platform/startup/distribution_channel.h"
#include "services/platform/startup/sdk_config.h"

namespace Brask {
namespace Plugin {

constexpr const char* IOS_PLUGIN = "Brask.RatePlugin";

void RateHandler_Android::RequestReview() {
    UIMgr::S().OpenTopPanel(EngineUI::RatePanel);
}

void RateHandler_Android::OpenRatingPage() {
    SocialMgr::S().OpenMarketRatePage();
}

void RateHandler_Editor::OpenRatingPage() {
    Log::i("No rating page for editor.");
}

void RateHandler_iOS::RequestReview() {
    Android::Class(IOS_PLUGIN).Call("Brask_Rate_RequestReview");
}

bool RateHandler_iOS::IsInSandbox() const {
    return Android::Class(IOS_PLUGIN).Call<bool>("Brask_Rate_IsInSandbox");
}

} // namespace Plugin

void RateMgr::OnSingletonInit() {
    // Other channels keep the base handler, whose requests and rating page do nothing.
    if (DistributionChannel() == "xiaomi") m_Handler = std::make_unique<Plugin::RateHandler_Android>();
}

bool RateMgr::RequestReviewCount(int frequency) {
    if (frequency < 1) throw std::invalid_argument("The frequency of review requests must be 1 or more");
    // With a frequency of 3, calls 3, 6 and 9 ask. The count starts anew with each run and is
    // shared by all callers, whatever frequency they pass. True means the turn had come, even if
    // the handler shows nothing.
    if (++m_RateCount % frequency != 0) return false;
    RequestReview();
    return true;
}

std::string RateMgr::iOS_App_ID() const {
    return SDKConfig::S().iosAppID;
}

std::string RateMgr::Android_App_ID() const {
    return SDKConfig::S().bundleIDAndroid;
}

} // namespace Brask
