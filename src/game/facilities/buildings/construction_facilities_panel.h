#pragma once

#include "engine/ui/widgets.h"
#include "framework/ui/panels/abstract_popup.h"
#include "game/facilities/buildings/facility_price.h"
#include "game/model/facility_types.h"

namespace Moxhaven::Game {

/// Asks for the price of a building site, and builds on it. It is opened with {`FacilityType`, sub id}.
class ConstructionFacilitiesPanel : public AbstractPopup {
    COMPONENT(ConstructionFacilitiesPanel, AbstractPopup)

private:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;
    void RefreshPanelInfo();
    void Build();

    FacilityType m_FacilityType = FacilityType::None;
    Ref<Button> m_BlackBtn, m_AcceptBtn;
    Ref<Image> m_TitleImg, m_FacilityPhotoImg;
    Ref<Text> m_FacilityDescribe;
    Ref<FacilityPrice> m_Price;
    FIELDS(m_BlackBtn, m_AcceptBtn, m_TitleImg, m_FacilityPhotoImg, m_FacilityDescribe, m_Price)
};

} // namespace Moxhaven::Game
