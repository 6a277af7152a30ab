#pragma once

#include "engine/ui/widgets.h"
#include "game/facilities/buildings/facility_price.h"
#include "game/model/facility_types.h"
#include "game/model/item_icom.h"

namespace Moxhaven::Game {

enum class LivableRoomState { ReadyBuilt, Upgrade, FullLevel };

/// One living room in the list, set up with the panel and {`FacilityType`}. Its button builds or upgrades the room.
/// Building here asks only for the price, and not for the room before it.
class LivableRoomItem : public Component, public ItemICom {
    COMPONENT(LivableRoomItem, Component)

public:
    void OnInit(const Arg& item, Action action, const Args& args) override;

private:
    LivableRoomState state() const;
    /// What the button would pay; null at the highest level.
    const FacilityLevelInfo* NextStep() const;
    void RefreshPanelInfo();
    void ShowCapacity();
    void ShowPrice(const FacilityLevelInfo& step);
    void OnClick();

    Ref<AbstractPage> m_ParentPanel;
    FacilityType m_CurFacilityType = FacilityType::None;
    Ref<Image> m_LivableRoomImg, m_UpgradeBtnImg;
    Ref<Node> m_LivableRoomImgLock, m_UpperMiddle, m_FullScale;
    Ref<Text> m_LivableRoomName, m_LivableRoomLevel, m_CurPeopleCount, m_CurPeopleValue, m_NextPeopleValue;
    Ref<FacilityPrice> m_Price;
    Ref<Button> m_UpgradeBtn;
    Ref<Text> m_UpgradeBtnValue;
    FIELDS(m_LivableRoomImg, m_UpgradeBtnImg, m_LivableRoomImgLock, m_UpperMiddle, m_FullScale, m_LivableRoomName,
           m_LivableRoomLevel, m_CurPeopleCount, m_CurPeopleValue, m_NextPeopleValue, m_Price, m_UpgradeBtn,
           m_UpgradeBtnValue)
};

} // namespace Moxhaven::Game
