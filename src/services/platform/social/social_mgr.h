#pragma once

#include "framework/runtime/events/event_system.h"
#include "services/platform/social/social_adapters.h"

namespace Brask {

/// The one entry for sharing and for the store, and the clock that says when to ask for a rating.
/// The adapter's operations throw before `Init`.
class SocialMgr : public TSingleton<SocialMgr>, public ISocialAdapter {
public:
    // For `ShareTextWithURLByPackage`.
    static constexpr const char* ANDROID_FACEBOOK_PACKAGE = "com.facebook.katana";
    static constexpr const char* ANDROID_INSTAGRAM_PACKAGE = "com.instagram.android";
    static constexpr const char* ANDROID_TWITTER_PACKAGE = "com.twitter.android";

    void Init();

    void ShowLeaderboardUI() override { adapter().ShowLeaderboardUI(); }
    void ReportScore(Text leaderboard, int64_t score) override { adapter().ReportScore(leaderboard, score); }
    void ShowAchievmentsUI() override { adapter().ShowAchievmentsUI(); }
    void ReportAchievementsUI(Text id, double progress) override { adapter().ReportAchievementsUI(id, progress); }
    void ShareTextWithURL(Text title, Text msg, Text url) override;
    void ShareTextWithURLByPackage(Text title, Text msg, Text url, Text package) override;
    void OpenMarketRatePage() override;
    void OpenMarketDownloadPage(Text identifyer) override;
    void ShareImage(Text title, Text path) override;
    void RecommandApp(Text AppId) override { adapter().RecommandApp(AppId); }
    std::string GetMarketDetailPageURL() const override { return adapter().GetMarketDetailPageURL(); }
    bool supportShare2Social() const override { return adapter().supportShare2Social(); }
    void NotificationMessage(Text title, Text message, DateTime newDate) override {
        adapter().NotificationMessage(title, message, newDate);
    }
    void CleanNotification() override { adapter().CleanNotification(); }

    /// How many texts the player has shared.
    int GetShareTime() const;
    /// One of the social-adapter table's texts under `prefix`, in the player's language where there are any.
    std::optional<std::string> GetRandomLanguageConfig(Text prefix) const;

    /// Seconds played with the focus, over all runs.
    float GetGameTotalPlayingTime() const;
    bool NeedShowRatePanel() const;
    /// Puts the next question off by twenty minutes of play.
    void RecordOpenRatePanel();
    /// Puts it off for good.
    void RecordShowRatePanel();

private:
    ISocialAdapter& adapter() const { return Require(m_Adapter); }
    void OnApplicationFocusChange(int key, const Args& args);

    std::unique_ptr<ISocialAdapter> m_Adapter;
    /// The uptime when the stretch of play now running began.
    double m_StartedRunning = 0;
};

} // namespace Brask
