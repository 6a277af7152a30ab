#pragma once

#include "base/args.h"
#include "base/geometry.h"
#include "base/ref.h"
#include "game/model/facility_types.h"

namespace Moxhaven::Game {

class FacilityView;

/// One facility: its state, and whether its tip mark says that there is something to do.
class FacilityController : public Object {
public:
    /// Draws the view as the save has it.
    FacilityController(FacilityType type, FacilityView& view);

    FacilityType GetFacilityType() const { return m_FacilityType; }
    FacilityState GetState() const { return m_FacilityState; }
    bool IsBuilt() const { return m_FacilityState == FacilityState::Unlocked; }
    Ref<FacilityView> view() const { return m_View; }
    Vec3 GetDoorPos() const;

    /// `isFile`: the state comes from the save, and is shown without an effect.
    void SetState(FacilityState state, bool isFile);
    /// The saved level has risen.
    virtual void OnUpgrade();

    /// Lights the tip mark when the next step is affordable or `CheckSubFunc` holds. A work bubble takes its place.
    void CheckUpgradeConditions();
    void RefreshExclamatoryMark(bool active);

protected:
    /// Whether the facility's own function has something to offer.
    virtual bool CheckSubFunc() { return false; }
    bool CanAffordNextStep() const;

private:
    void OnWorkingBubble(int key, const Args& param);

    Ref<FacilityView> m_View;
    FacilityType m_FacilityType;
    FacilityState m_FacilityState = FacilityState::Locked;
    bool m_HasWorkingBubble = false;
};

} // namespace Moxhaven::Game
