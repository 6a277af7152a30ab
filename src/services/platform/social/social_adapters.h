#pragma once

// Sharing, the store and leaderboards, as each platform has them.

#include "base/date_time.h"
#include "services/platform/startup/sdk_adapter.h"

namespace Brask {

/// An adapter overrides what its platform can do.
class ISocialAdapter {
public:
    using Text = const std::string&;

    virtual ~ISocialAdapter() = default;

    virtual void ShowLeaderboardUI() {}
    virtual void ReportScore(Text /*leaderboard*/, int64_t /*score*/) {}
    virtual void ShowAchievmentsUI() {}
    virtual void ReportAchievementsUI(Text /*achievementID*/, double /*progress*/) {}
    virtual void ShareTextWithURL(Text /*title*/, Text /*msg*/, Text /*url*/) {}
    virtual void ShareTextWithURLByPackage(Text /*title*/, Text /*msg*/, Text /*url*/, Text /*package*/) {}
    virtual void OpenMarketRatePage() {}
    virtual void OpenMarketDownloadPage(Text /*identifyer*/) {}
    virtual void ShareImage(Text /*title*/, Text /*path*/) {}
    virtual void RecommandApp(Text /*AppId*/) {}
    virtual std::string GetMarketDetailPageURL() const { return {}; }
    virtual bool supportShare2Social() const { return false; }
    virtual void NotificationMessage(Text /*title*/, Text /*message*/, DateTime /*newDate*/) {}
    virtual void CleanNotification() {}
};

class AndroidSocialAdapter : public AbstractSDKAdapter, public ISocialAdapter {
public:
    /// Through the system's chooser.
    void ShareTextWithURL(Text title, Text msg, Text url) override;
    void ShareTextWithURLByPackage(Text title, Text msg, Text url, Text package) override;
    void OpenMarketRatePage() override;
    void OpenMarketDownloadPage(Text identifyer) override;
    void ShareImage(Text title, Text path) override;
    void RecommandApp(Text AppId) override;
    std::string GetMarketDetailPageURL() const override;
    bool supportShare2Social() const override { return true; }
};

/// Leaderboards and achievements, once the local player is authenticated.
class IOSSocialAdapter : public AbstractSDKAdapter, public ISocialAdapter {
public:
    void ShowLeaderboardUI() override;
    /// `leaderboard` is a row of the social-adapter table.
    void ReportScore(Text leaderboard, int64_t score) override;
    void ShowAchievmentsUI() override;
    void ReportAchievementsUI(Text achievementID, double progress) override;
    std::string GetMarketDetailPageURL() const override;
    bool supportShare2Social() const override { return true; }

private:
    bool DoAdapterInit(const SDKConfig& config, const SDKAdapterConfig* adapterConfig) override;
    void OnAuthenticatedEvent(bool success);

    bool m_GameCenterState = false;
};

/// Where there is no store: it only notes that the player need not be asked again.
class DefauleSocialAdapter : public AbstractSDKAdapter, public ISocialAdapter {
public:
    using AbstractSDKAdapter::InitWithConfig;
    bool InitWithConfig(const SDKConfig&) { return true; }

    void OpenMarketRatePage() override;
    void OpenMarketDownloadPage(Text) override { OpenMarketRatePage(); }
};

} // namespace Brask
