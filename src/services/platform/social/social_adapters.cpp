/*
 * Carries sharing, store pages and Game Center calls over to each platform. The Android adapter
 * uses system intents and helper classes, handing them the current activity. The iOS adapter
 * authenticates the player first and keeps the result in m_GameCenterState, which its leaderboard
 * and achievement methods check before they call the plug-in. Results come back later through
 * callback objects made here.
 */
#include "services/platform/social/social_adapters.h"

#include "engine/bridge/android.h"
#include "engine/host/application.h"
#include "framework/data/tables/social_adapter_table.h"
#include "framework/runtime/core/log.h"
#include "services/platform/social/social_mgr.h"
#include "services/platform/social/store_links.h"
#include "services/platform/startup/sdk_config.h"

namespace Brask {
namespace {

AndroidObject SharePlugin() {
    return Android::Class("com.corb.share.AndroidShare");
}

/// The iOS plug-in, which is reached through the same door as Android's classes.
AndroidObject GameCenter() {
    return Android::Class("Brask.GameCenter");
}

// Wraps a native delegate in an object that the platform side can call through its onResult
// method.
AndroidObject OnResult(const Delegate<void(bool)>& callback) {
    return AndroidObject::Implement("Brask.ResultCallback").On("onResult", callback);
}

AndroidObject LogResult(const char* event) {
    // The lambda keeps the pointer and not the text, so the event must be a string that outlives
    // the call, such as a literal.
    return OnResult([event](bool result) { Log::i(Concat("[GameCenter]", event, ":", result)); });
}

} // namespace

void AndroidSocialAdapter::ShareTextWithURL(Text title, Text msg, Text url) {
    // The class handle supplies the constants, while the object made from it is the intent that
    // gets filled.
    const AndroidObject intents = Android::Class("android.content.Intent");
    const AndroidObject intent = Android::New(intents.className());
    intent.Call("setAction", intents.Get<std::string>("ACTION_SEND"));
    intent.Call("setType", "text/plain");
    intent.Call("putExtra", intents.Get<std::string>("EXTRA_SUBJECT"), title);
    // Message and link share one text field, since a plain text share has no field of its own for
    // a link.
    intent.Call("putExtra", intents.Get<std::string>("EXTRA_TEXT"), msg + "\n" + url);
    // The chooser lets the player pick the receiving app. The title serves twice, as the subject
    // and as the chooser's heading.
    Android::CurrentActivity().Call("startActivity", intents.Call<AndroidObject>("createChooser", intent, title));
}

void AndroidSocialAdapter::ShareTextWithURLByPackage(Text title, Text msg, Text url, Text package) {
    // Goes through the plug-in with the package as the target, so no chooser is built here.
    SharePlugin().Call("shareText", Android::CurrentActivity(), title, msg + "\n" + url, package);
}

void AndroidSocialAdapter::OpenMarketRatePage() {
    OpenWebOrStore(GetMarketDetailPageURL());
}

void AndroidSocialAdapter::OpenMarketDownloadPage(Text identifyer) {
    OpenWebOrStore(MarketPageOf(identifyer));
}

void AndroidSocialAdapter::ShareImage(Text title, Text path) {
    SharePlugin().Call("sharePicture", Android::CurrentActivity(), title, path);
}

void AndroidSocialAdapter::RecommandApp(Text AppId) {
    Android::Class("com.corb.share.MarketHelper").Call("openMarket", Android::CurrentActivity(), AppId);
}

std::string AndroidSocialAdapter::GetMarketDetailPageURL() const {
    // The running app's own identifier, where OpenMarketDownloadPage takes that of another app.
    return MarketPageOf(Application::IDENTIFIER);
}

bool IOSSocialAdapter::DoAdapterInit(const SDKConfig&, const SDKAdapterConfig*) {
    // Without a local player nothing is authenticated, and the adapter reports that it did not
    // start.
    if (!GameCenter().Call<bool>("hasLocalPlayer")) return false;
    GameCenter().Call("authenticate", OnResult({this, &IOSSocialAdapter::OnAuthenticatedEvent}));
    // Takes the state as it is now, for a player who is already signed in. Otherwise it stays
    // false until OnAuthenticatedEvent corrects it.
    m_GameCenterState = GameCenter().Call<bool>("isAuthenticated");
    return true;
}

void IOSSocialAdapter::OnAuthenticatedEvent(bool success) {
    // Asks the plug-in again instead of deriving the state from the callback's flag; the log shows
    // both, should they differ.
    m_GameCenterState = GameCenter().Call<bool>("isAuthenticated");
    Log::i("[GameCenter]OnAuthenticatedEvent:{0} Auth:{1}", success, m_GameCenterState);
}

void IOSSocialAdapter::ShowLeaderboardUI() {
    m_GameCenterState ? GameCenter().Call("showLeaderboard") : Log::i("GameCenter Not Auth Now.");
}

void IOSSocialAdapter::ReportScore(Text leaderboard, int64_t score) {
    // A score reported before sign-in is dropped, not kept for later.
    if (!m_GameCenterState) return;
    if (leaderboard.empty()) return Log::e("Invalid Leaderboard.");
    // The name given is a key of the game's own table, and param1 of its row is what the plug-in
    // receives. An empty name, a missing row and an empty param1 each end here with their own log
    // line.
    const TDSocialAdapter* row = TDSocialAdapterTable::GetData(leaderboard);
    if (!row) return Log::w("Not Find Leaderboard Data:" + leaderboard);
    if (row->param1.empty()) return Log::w("Invalid GameCenter leaderboard Config");
    GameCenter().Call("reportScore", score, row->param1, LogResult("OnReportScoreEvent"));
}

void IOSSocialAdapter::ShowAchievmentsUI() {
    if (m_GameCenterState) GameCenter().Call("showAchievements");
}

void IOSSocialAdapter::ReportAchievementsUI(Text achievementID, double progress) {
    if (m_GameCenterState)
        GameCenter().Call("reportProgress", achievementID, progress, LogResult("OnReportAchievementsEvent"));
}

std::string IOSSocialAdapter::GetMarketDetailPageURL() const {
    // This scheme opens the App Store app itself instead of a browser.
    return "itms-apps:///app/id" + SDKConfig::S().iosAppID;
}

void DefauleSocialAdapter::OpenMarketRatePage() {
    // Opens no page; the request is just recorded with SocialMgr.
    SocialMgr::S().RecordShowRatePanel();
}

} // namespace Brask
