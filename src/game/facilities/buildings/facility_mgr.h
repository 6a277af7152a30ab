#pragma once

#include "engine/scene/node.h"
#include "game/facilities/buildings/facility_controller.h"
#include "game/model/input_observer.h"
#include "game/model/kungfu_types.h"
#include "game/model/mgr.h"
#include "game/tables/facility_tables.h"

namespace Moxhaven::Game {

class IClickedHandler;

/// Owns the facilities: it builds and upgrades them, decides which may be built next, and passes taps on to them.
/// A panel takes the price and then sends `OnStartUnlockFacility` {type} or `OnStartUpgradeFacility` {type, 1, levels}.
class FacilityMgr : public Component, public IMgr, public IInputObserver {
    COMPONENT(FacilityMgr, Component)

public:
    void OnInit() override;
    /// The second step, once all the managers exist.
    void InitFacilityControllers();
    void OnDestroyed() override;

    /// What has been built stays built.
    void SetFacilityState(FacilityType type, FacilityState state);
    void UpgradeFacility(FacilityType type, int deltaLevel);
    /// Turns every locked facility whose conditions are met into a building site.
    void RefreshFacilityUnlockState();

    /// Null for a kind that is not in the scene.
    Ref<FacilityController> GetFacilityController(FacilityType type) const;
    FacilityState GetFacilityState(FacilityType type) const { return GetFacilityController(type)->GetState(); }
    Vec3 GetDoorPos(FacilityType type) const;

    // What the save and the tables say.
    static bool IsFacilityUnlocked(FacilityType type, int subId = 1);
    static bool IsUnlockPreconditionSatisfied(const FacilityConfigInfo& config);
    /// Never above the highest level; 1 for a facility that is not built yet.
    static int GetFacilityCurLevel(FacilityType type);
    static int GetLobbyCurLevel() { return GetFacilityCurLevel(FacilityType::Lobby); }
    /// Throws when the table has no row for that level.
    static const LobbyLevelInfo& GetLobbyCurLevelInfo() {
        return Require(TDFacilityLobbyTable::GetLevelInfo(GetLobbyCurLevel()));
    }
    /// -1 for a kind without levels.
    static int GetFacilityMaxLevel(FacilityType type);
    static const FacilityLevelInfo* GetFacilityLevelInfo(FacilityType type, int level) {
        return FacilityLevelInfo::Of(type, level);
    }
    static const FacilityConfigInfo* GetFacilityConfigInfo(FacilityType type);
    static const std::vector<std::string>* GetUnlockContent(int level) {
        return TDFacilityLobbyTable::GetUnlockContent(level);
    }
    /// The seconds of one practice or one copying.
    static int GetDurationForLevel(FacilityType type, int level);
    static int GetExpValue(FacilityType type, int level);
    static KungfuType GetKungfuForWeightAndLevel(int level);

    bool On_TouchStart(const Gesture& gesture) override;
    bool On_TouchUp(const Gesture& gesture) override;
    int GetSortingLayer() const override { return 1; }

private:
    void InitFacilityList();
    void OnStartUnlock(int key, const Args& param);
    void OnStartUpgrade(int key, const Args& param);

    std::vector<std::unique_ptr<FacilityController>> m_FacilityList;
    Ref<IClickedHandler> m_ClickHandler;
    double m_TouchStartTime = 0;
};

} // namespace Moxhaven::Game
