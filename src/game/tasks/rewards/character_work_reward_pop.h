#pragma once

#include "engine/ui/widgets.h"
#include "game/model/facility_types.h"
#include "game/model/item_types.h"

namespace Moxhaven::Game {

/// What a disciple has just earned. It rises from where it was put, and then goes back to its pool.
class CharacterWorkRewardPop : public Component {
    COMPONENT(CharacterWorkRewardPop, Component)

public:
    /// Every facility pays in coins.
    void OnGetFacilityWorkReward(FacilityType facilityType, int count);
    void OnGetCollectObjWorkReward(RawMaterial collectedObjType, int count);

private:
    void Rise(const std::string& iconName, int count);

    Ref<Text> m_RewardNumText;
    Ref<Image> m_RewardIcon;
    float m_ExistTime = 1;

    FIELDS(m_RewardNumText, m_RewardIcon, m_ExistTime)
};

} // namespace Moxhaven::Game
