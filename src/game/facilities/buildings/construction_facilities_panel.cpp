/*
 * Shows what a building site will become and what it costs, and turns a tap on the accept button
 * into a paid build. Opening stores the facility type, from which the whole panel is drawn.
 * Accepting takes the price and sends OnStartUnlockFacility, on which FacilityMgr records the
 * facility as built.
 */
#include "game/facilities/buildings/construction_facilities_panel.h"

#include "framework/data/language/tr.h"
#include "framework/runtime/core/log.h"
#include "game/facilities/buildings/facility_kinds.h"
#include "game/facilities/buildings/facility_mgr.h"
#include "game/model/event_id.h"
#include "game/shell/audio/audio_manager.h"
#include "game/shell/text/common_ui_method.h"

namespace Moxhaven::Game {

void ConstructionFacilitiesPanel::OnUIInit() {
    Super::OnUIInit();
    m_BlackBtn->onClick.Add({this, &ConstructionFacilitiesPanel::HideSelfWithAnim});
    m_AcceptBtn->onClick.Add({this, &ConstructionFacilitiesPanel::Build});
}

void ConstructionFacilitiesPanel::OnPanelOpen(const Args& args) {
    Super::OnPanelOpen(args);
    if (args.size() < 2) return Log::e("Construct facility panel, args pattern wrong");
    m_FacilityType = args.Get<FacilityType>(0);
    RefreshPanelInfo();
}

void ConstructionFacilitiesPanel::RefreshPanelInfo() {
    // A site is drawn and priced as level 1. If the picture is missing, the image keeps the sprite
    // it had.
    const std::string pictureName = FacilityPictureName(m_FacilityType, 1);
    if (const SpritePtr picture = FindSprite(pictureName)) {
        m_FacilityPhotoImg->SetSprite(picture);
    } else {
        Log::w("Facility Image is null,it is = {0} ", pictureName);
    }
    m_TitleImg->SetSprite(FindSprite(FacilityTitleName(m_FacilityType)));
    const FacilityConfigInfo& config = Require(FacilityMgr::GetFacilityConfigInfo(m_FacilityType));
    m_FacilityDescribe->SetText(CommonUIMethod::TextEmptyOne() + Tr(config.desc));
    m_Price->ShowBuild(Require(FacilityMgr::GetFacilityLevelInfo(m_FacilityType, 1)), *this);
}

void ConstructionFacilitiesPanel::Build() {
    // After a first successful build the facility counts as unlocked, so a second tap returns here
    // before Pay can charge again.
    const FacilityLevelInfo* step = FacilityMgr::GetFacilityLevelInfo(m_FacilityType, 1);
    // The button stays live while the panel hides.
    if (!step || FacilityMgr::IsFacilityUnlocked(m_FacilityType)) return;
    AudioManager::S().PlayButtonSound();
    // The price has to be taken before the event, because FacilityMgr unlocks without asking about
    // it.
    if (!FacilityPrice::Pay(step)) return;
    SendEvent(EventID::OnStartUnlockFacility, m_FacilityType);
    SendEvent(EventID::OnRefreshMainMenuPanel);
    // A listener to either event may already have closed the panel.
    if (hasOpen()) HideSelfWithAnim();
}

} // namespace Moxhaven::Game
