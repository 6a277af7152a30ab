#pragma once

#include "base/args.h"
#include "base/ordered_map.h"
#include "framework/runtime/core/singleton.h"
#include "game/model/game_namespace.h"

namespace Moxhaven::Game {

struct TDCollectConfig;

/// The spots that slowly fill by themselves. What a spot holds is not saved: it follows from its countdown, and the
/// save lists the spots that are full.
class CollectSystem : public TSingleton<CollectSystem> {
public:
    /// Before the saved countdowns are restored.
    void Init();
    /// After they are.
    void CheckData();
    /// Harvests a spot, which then begins again from empty.
    void Collect(int id);

private:
    /// Makes available what the level allows, and answers with what is new.
    std::vector<const TDCollectConfig*> CheckUnlockItem(int lobbylevel);
    void SetDic(int id, int value, bool isGuide = false);
    void OnTickAddCount(int id, int value);
    void CheckLotusState() const;
    /// The row of the available spot that a countdown's event is about, or null.
    const TDCollectConfig* SpotOf(const Args& param) const;

    void UnlockCheck(int key, const Args& param);
    void OnTick(int key, const Args& param);
    void OnEnd(int key, const Args& param);

    /// The units in each available spot.
    OrderedMap<int, int> m_CurrentCollcetCountDic;
};

} // namespace Moxhaven::Game
