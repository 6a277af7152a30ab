#pragma once

#include "base/args.h"
#include "framework/runtime/core/singleton.h"
#include "game/model/facility_types.h"

namespace Moxhaven::Game {

struct Countdowner;
struct TDFoodConfig;

/// A cooked dish raises one kind of gain for as long as its countdown runs. This also hands over what the herb garden
/// and the forge have finished, whether or not their panels are open.
class FoodBuffSystem : public TSingleton<FoodBuffSystem> {
public:
    /// Before the saved countdowns are restored.
    void Init();

    /// A buff that still runs begins again.
    void StartBuff(int id, bool ad);
    bool IsActive(int id) const { return GetCountdowner(id) != nullptr; }
    std::shared_ptr<Countdowner> GetCountdowner(int id) const;
    std::optional<std::string> GetCurrentCountdown(int id) const;
    /// Empty for an unknown kind of buff.
    static std::string GetEffectDesc(const TDFoodConfig& row);

    // A gain with the share of each running buff added. Shares do not compound.
    int64_t Coin(int64_t v) const { return Raise(v, FoodBuffType::Food_AddCoin); }
    int64_t KongFuExp(int64_t v) const { return Raise(v, FoodBuffType::Food_AddRoleExp); }
    int64_t Exp(int64_t v) const { return Raise(v, FoodBuffType::Food_AddExp); }

private:
    int64_t Raise(int64_t v, FoodBuffType type) const;
    void OnStart(int key, const Args& param);
    void OnTick(int key, const Args& param);
    void OnEnd(int key, const Args& param);
};

} // namespace Moxhaven::Game
