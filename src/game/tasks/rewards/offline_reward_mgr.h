// What the player's absence is worth. The game does not start this yet, and nothing is paid.
#pragma once

#include "base/date_time.h"
#include "framework/runtime/core/singleton.h"
#include "game/model/time_observer.h"

#include <algorithm>

namespace Moxhaven::Game {

class IOfflineRewardStrategy {
public:
    virtual ~IOfflineRewardStrategy() = default;
    /// The worth of an absence of so many seconds.
    virtual double GetReward(double offlineTime) = 0;
};

class OfflineRewardDefaultStrategy : public IOfflineRewardStrategy {
public:
    double GetReward(double offlineTime) override {
        return std::min(m_MaxOfflineTime, offlineTime) * GetOfflineIncomePerSec();
    }

private:
    static double GetOfflineIncomePerSec() { return 0; }

    double m_MaxOfflineTime = 7200;
};

/// Measures the absence when it starts and whenever the ticker resumes, and asks its strategy about a long one.
class OfflineRewardMgr : public TSingleton<OfflineRewardMgr>, public ITimeObserver {
public:
    void Init();

    int GetTickCount() const override { return -1; }
    int GetTotalSeconds() const override { return -1; }
    std::string GetID() const override { return {}; }
    void OnStart() override { CheckLoginOfflineReward(); }
    void OnResume() override { CheckLoginOfflineReward(); }
    void OnTick(int) override {}

    std::shared_ptr<IOfflineRewardStrategy> OfflineReawrdStargegy = std::make_shared<OfflineRewardDefaultStrategy>();

private:
    void CheckLoginOfflineReward() const;
    static DateTime GetLastPlayDate(std::string_view lastPlayTime);
    static double GetOfflineSeconds(std::string_view lastPlayTime);
    void ClaimOfflineReward(double offlineTime, int minOfflineTime) const;
};

} // namespace Moxhaven::Game
