// How story objectives pay. A table names a handler by what precedes "RewardHandler".
#pragma once

#include "game/model/game_namespace.h"

namespace Moxhaven::Game {

class IRewardHandler {
public:
    virtual ~IRewardHandler() = default;
    virtual void OnRewardClaimed() = 0;
};

/// Those that pay take the first reward of their task's row.
class RewardHandlerBase : public IRewardHandler {
public:
    virtual void Init(int id) { m_TaskId = id; }
    void OnRewardClaimed() override {}

protected:
    int m_TaskId = 0;
};

class CoinRewardHandler : public RewardHandlerBase {
public:
    void OnRewardClaimed() override;
};

class ItemRewardHandler : public RewardHandlerBase {
public:
    void OnRewardClaimed() override;
};

/// Pays nothing.
class DefaultRewardHandler : public RewardHandlerBase {};

void RegisterRewardHandlers();

} // namespace Moxhaven::Game
