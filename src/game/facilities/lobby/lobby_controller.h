#pragma once

#include "game/facilities/buildings/facility_controller.h"

namespace Moxhaven::Game {

/// The lobby's tip mark also shows while someone can be recruited.
class LobbyController : public FacilityController {
public:
    LobbyController(FacilityType type, FacilityView& view);

private:
    bool CheckSubFunc() override;
    void OnSendRecruitable(int /*key*/, const Args& param) {
        RefreshExclamatoryMark(param.Get<bool>(0) || CanAffordNextStep());
    }
};

} // namespace Moxhaven::Game
