#pragma once

// Offers of ads that pop up by themselves. Each waits out a cool-down of its own, and then its turn.

#include "base/delegate.h"
#include "game/shell/ads/ad_effect_handlers.h"

#include <deque>

namespace Moxhaven::Game {

/// One offer during its cool-down. Hold it by `shared_ptr`.
class PopAdItemBase : public ITimeObserver, public std::enable_shared_from_this<PopAdItemBase> {
public:
    using Callback = Delegate<void(const std::shared_ptr<PopAdItemBase>&)>;

    PopAdItemBase(AdType adType, int cdTime, Callback onCDTimeOver)
        : m_AdType(adType), m_CDTime(cdTime), m_OnCDTimeOverCallback(std::move(onCDTimeOver)) {}

    void StartCDTimeCounter(int start);
    void SetTotalCDTime(int total) { m_CDTime = total; }
    void ShowADUI() const;

    int GetTickCount() const override { return m_TickCount; }
    int GetTotalSeconds() const override { return m_CDTime; }
    void OnTick(int /*count*/) override { ++m_TickCount; }
    void OnFinished() override;
    std::string GetID() const override { return "PopAd" + EnumName(m_AdType); }

private:
    void OnCDTimeOver();

    AdType m_AdType;
    int m_CDTime, m_TickCount = 0;
    Callback m_OnCDTimeOverCallback;
};

/// Puts up the offers whose cool-down is over, a few seconds apart and at most two at a time.
class PopAdMgr : public TSingleton<PopAdMgr>, public IMgr {
public:
    void OnUpdate() override;

    void AwakePopAd(AdType adType, int cdtime);
    /// An offer has left the screen.
    void CompleteAdPop() { --m_NowPopAdCount; }

private:
    static constexpr float m_SharedCDTime = 5;
    static constexpr int m_MaxShowAdCount = 2;

    void OnSelfCDOver(const std::shared_ptr<PopAdItemBase>& item);

    float m_SharedCDTimeCounter = 0;
    int m_NowPopAdCount = 0;
    std::deque<std::shared_ptr<PopAdItemBase>> m_Waiting;
};

/// The two places where offers pop up. Each takes turns between two ad types, with a cool-down that can be tuned.
class AdTimeControl : public TSingleton<AdTimeControl> {
public:
    static constexpr int ShowPopTime = 30;

    void StartPopAd();
    /// Changes the cool-down of place 1 or 2, within its limits, and wakes its next offer.
    void AddPositionTime(int pos, int time);

private:
    /// Times are in seconds.
    struct Position {
        void Wake();

        std::array<AdType, 2> offers;
        int current, start, lower, upper;
        int turn = 0;
    };

    std::array<Position, 2> m_Positions{{
        {.offers = {AdType::PowerUp, AdType::SummonPowerUp}, .current = 60, .start = 90, .lower = 90, .upper = 120},
        {.offers = {AdType::SummonGiant, AdType::SummonReinforcements},
         .current = 40,
         .start = 40,
         .lower = 40,
         .upper = 60},
    }};
};

} // namespace Moxhaven::Game
