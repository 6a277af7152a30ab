#pragma once

#include "base/args.h"
#include "framework/runtime/core/mono_singleton.h"
#include "game/model/game_namespace.h"

namespace Moxhaven::Game {

/// Brings food back one unit at a time up to the kitchen's limit, and makes up for the time that the game was away.
class FoodRecoverySystem : public TMonoSingleton<FoodRecoverySystem> {
    COMPONENT(FoodRecoverySystem, TMonoSingleton<FoodRecoverySystem>)

public:
    void Init();

    /// "mm:ss", with the hours in front when there are any.
    static std::string SplicingTime(int seconds);

private:
    void WhenStarted() override;
    void EachFrame() override;

    void StartCountDown(int second);
    void HandleOfflineProfit();
    void CheckFoodIsFull();

    void OnUpgradeKitchen(int key, const Args& param);
    void OnUnlockKitchen(int key, const Args& param);
    void ReduceFood();
    void AddFood();
    void HandleAddListenerEvent(int key, const Args& param);

    bool isOne = true;     ///< No cycle is running.
    bool isSwitch = false; ///< Another cycle should follow. One that runs is always finished.
    int m_TimerId = -1;
};

} // namespace Moxhaven::Game
