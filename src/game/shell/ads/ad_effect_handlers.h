#pragma once

// Effects that an ad can grant: at once, or for a time that survives a restart.

#include "base/args.h"
#include "base/enum_names.h"
#include "framework/runtime/core/singleton.h"
#include "game/model/mgr.h"
#include "game/model/time_observer.h"

namespace Moxhaven::Game {

// What an ad is watched for. The framework's type of the same name says how an ad looks.
NAMED_ENUM(AdType, PowerUp, SummonGiant, SummonReinforcements, Supply, SummonPowerUp, AutoDoubleSummon, DoubleIncome,
           InstantCoin)
NAMED_ENUM(AdEffectType, Immidiatly, Persistently)

/// Which effects are running, for whatever they boost.
struct AdEffectParams : TSingleton<AdEffectParams> {
    float GetADHPRatio() const { return isInHPAdEnhance ? 1.2f : 1.0f; }

    bool isInHPAdEnhance = false, isInSummonCountAdEnhance = false, isInSpawnSpeedAdEnhance = false;
    bool isInDoubleIncomeAdEnhance = false, isInOfflineDoubleIncomeAdEnhance = false;
};

class IAdEffectHandler {
public:
    virtual ~IAdEffectHandler() = default;
    /// One more ad has been watched.
    virtual void Handle(const Args& args) = 0;
    virtual AdType GetAdType() const = 0;
    /// In seconds.
    virtual float GetLeftTime() const = 0;
};

class InstantlyAdEffectHandler : public IAdEffectHandler {
public:
    explicit InstantlyAdEffectHandler(AdType adType) : m_AdType(adType) {}

    void Handle(const Args& /*args*/) override {}
    AdType GetAdType() const override { return m_AdType; }
    float GetLeftTime() const override { return 0; }

private:
    AdType m_AdType;
};

/// Runs its first argument, if that is an `Action`.
class InstantMethodAdHandler : public InstantlyAdEffectHandler {
public:
    using InstantlyAdEffectHandler::InstantlyAdEffectHandler;
    void Handle(const Args& args) override;
};

/// An effect that lasts. Further ads lengthen it, but not beyond two minutes. Hold it by `shared_ptr`.
class PersistentlyAdEffectHandler : public IAdEffectHandler,
                                    public ITimeObserver,
                                    public std::enable_shared_from_this<PersistentlyAdEffectHandler> {
public:
    explicit PersistentlyAdEffectHandler(AdType adType, int secondsPerAd = 10)
        : m_AdType(adType), m_PerAddTime(secondsPerAd) {}

    /// Takes up the effect of an earlier run, if any of it is left.
    void Init();
    void Handle(const Args& args) override;
    AdType GetAdType() const override { return m_AdType; }
    float GetLeftTime() const override { return static_cast<float>(m_AdEffectLeftTime); }
    bool GetIsShowAd() const { return m_IsInAdEffect; }

    int GetTickCount() const override { return m_CurTickCount; }
    int GetTotalSeconds() const override { return m_AdEffectTime; }
    void OnTick(int count) override;
    void OnFinished() override { EndAdEffect(); }
    std::string GetID() const override;

protected:
    virtual void StartAdEffect();
    virtual void EndAdEffect();

private:
    void ResetKey();
    void StartAdEffectBySavedData();
    void Store(const std::string& startTime, int total) const;

    AdType m_AdType;
    int m_PerAddTime, m_CurTickCount = 0, m_AdEffectTime = 0, m_AdEffectLeftTime = 0;
    std::string m_AdEffectStartTimeKey, m_AdEffectTotalTimeKey;
    bool m_IsInAdEffect = false;
};

class DoubleIncomeAdHandler : public PersistentlyAdEffectHandler {
public:
    DoubleIncomeAdHandler() : PersistentlyAdEffectHandler(AdType::DoubleIncome, 1800) {}

private:
    void StartAdEffect() override;
    void EndAdEffect() override;
};

/// Finds the handler of an ad type. The game's ads all grant plain rewards, so it begins with no handler.
class AdEffectHandleMgr : public TSingleton<AdEffectHandleMgr>, public IMgr {
public:
    void AddHandler(std::shared_ptr<IAdEffectHandler> handler) { m_Handlers.push_back(std::move(handler)); }

    void Handle(AdType adType, const Args& args = {});
    /// -1 without a handler.
    float GetLeftTime(AdType adType) const;

private:
    IAdEffectHandler* Find(AdType adType) const;

    std::vector<std::shared_ptr<IAdEffectHandler>> m_Handlers;
};

} // namespace Moxhaven::Game
