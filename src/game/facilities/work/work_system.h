#pragma once

#include "base/args.h"
#include "framework/runtime/core/singleton.h"
#include "game/model/facility_types.h"

#include <map>

namespace Moxhaven::Game {

class CharacterItem;

/// Offers work at random facilities, sends a disciple to an offer that is taken, and pays when the time is up.
/// A work goes from offered to working, owed, paid and cooling down; the countdowns and the owed pays are saved.
class WorkSystem : public TSingleton<WorkSystem> {
public:
    /// Before the saved countdowns are restored. Until the tutorial unlocks work, it only waits for that.
    void Init();

    /// False when no disciple is free.
    bool StartWork(FacilityType type);
    /// Pays a finished work, and sends its disciple off.
    void GetReward(FacilityType type);
    int GetWorkPay() const;
    /// Opens further facilities for work, as far as the lobby's limit goes.
    void UpdateCanWorkFacilitys();

    /// The key of the countdown of a facility's work.
    static std::string GetStringId(FacilityType facilityType);

private:
    void UnlockWorkSystem();
    void CheckData();
    void BindingEvents();
    /// Starts the timer of the offers, or starts it again.
    void StartWork();
    void OfferWork() const;
    std::shared_ptr<CharacterItem> RandomCharacterWorkFor() const;

    bool CanWork(FacilityType type) const;
    int CurrentWorkFacility() const;
    bool AddUnlockFacility(FacilityType type);
    void AddCanWorkFacility(FacilityType type);
    void AfterFacilityCD(FacilityType type);
    void AddRewardFacility(FacilityType type, int characterid);

    void OnStartUnlockFacilityCallBack(int key, const Args& param);
    void OnStartUpgradeFacilityCallBack(int key, const Args& param);
    void OnCountDownStartCallBack(int key, const Args& param);
    void OnCountDownEndCallBack(int key, const Args& param);

    std::vector<FacilityType> m_CanWorkFacilitys, m_UnlockFacilitys, m_CDFacilitys;
    /// Where somebody works now, and the id of who does.
    std::map<FacilityType, int> m_CurrentWorkItem;
    int m_WorkTimerID = -1;
};

} // namespace Moxhaven::Game
